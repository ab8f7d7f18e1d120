#include "app/WxUserInterface.h"

#include "data/TrimmedText.h"
#include "platform/SoundPlayer.h"
#include "widgets/StandardButtonLabels.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/stockitem.h>
#include <wx/textdlg.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

namespace {

// Before a window is on screen there is nothing to repaint, and letting
// events through then (the main window being built at start-up) destroyed
// that window under GTK.
bool IsAnyWindowOnScreen()
{
    for (wxWindow* window : wxTopLevelWindows) {
        if (!window->IsBeingDeleted() && window->IsShownOnScreen())
            return true;
    }
    return false;
}

long IconFlag(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return wxICON_INFORMATION;
    case MessageIcon::Warning: return wxICON_EXCLAMATION;
    case MessageIcon::Error: return wxICON_ERROR;
    case MessageIcon::Question: return wxICON_QUESTION;
    case MessageIcon::None: break;
    }
    // Without it the toolkit adds the information icon itself.
    return wxICON_NONE;
}

} // namespace

bool WxUserInterface::ShowBox(const wxString& text, const MessageOptions& options)
{
    long style = options.buttons == MessageButtons::YesNo ? wxYES_NO : wxOK;
    if (options.buttons == MessageButtons::YesNo && options.noByDefault)
        style |= wxNO_DEFAULT;
    if (options.centred)
        style |= wxCENTRE;
    style |= IconFlag(options.icon);
    wxMessageDialog box(options.parent, text, options.caption, style);
    // Texts, not stock ids: GTK would draw those in the system's language.
    box.SetOKLabel(wxGetStockLabel(wxID_OK));
    box.SetYesNoLabels(wxGetStockLabel(wxID_YES), wxGetStockLabel(wxID_NO));
    const int answer = box.ShowModal();
    return answer == wxID_OK || answer == wxID_YES;
}

bool WxUserInterface::AskForText(const TextQuestion& question, wxString& answer)
{
    wxTextEntryDialog dialog(question.parent, question.prompt, question.title, question.initial,
                             question.centred ? wxOK | wxCANCEL | wxCENTRE : wxOK | wxCANCEL);
    LabelStandardButtons(&dialog);
    dialog.Fit();
    // Its own centring came before the fitting; without a parent, on the screen.
    dialog.CentreOnParent();
    if (dialog.ShowModal() != wxID_OK)
        return false;
    answer = dialog.GetValue();
    if (question.trimmed)
        answer = Trimmed(answer);
    return true;
}

void WxUserInterface::BeginBusy()
{
    wxBeginBusyCursor();
    // The cursor changes when the window system hears of it, which a long
    // command would otherwise delay to its end. Only painting and the like
    // go through, no input.
    if (!IsAnyWindowOnScreen())
        return;
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
        loop->YieldFor(wxEVT_CATEGORY_UI);
}

void WxUserInterface::EndBusy()
{
    if (wxIsBusy())
        wxEndBusyCursor();
}

void WxUserInterface::ShowWorkStatus(const wxString& text)
{
    wxFrame* frame = wxTheApp ? wxDynamicCast(wxTheApp->GetTopWindow(), wxFrame) : nullptr;
    wxStatusBar* bar = frame && !frame->IsBeingDeleted() ? frame->GetStatusBar() : nullptr;
    if (!bar)
        return;
    if (!text.empty()) {
        if (!m_workStatusShown)
            m_statusBefore = bar->GetStatusText(0);
        m_workStatusShown = true;
        bar->SetStatusText(text, 0);
    } else if (m_workStatusShown) {
        m_workStatusShown = false;
        bar->SetStatusText(m_statusBefore, 0);
    }
    // The work holds the event loop: the bar is painted now, and the window
    // system hears of it, as for the busy cursor.
    bar->Update();
    if (!IsAnyWindowOnScreen())
        return;
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
        loop->YieldFor(wxEVT_CATEGORY_UI);
}

bool WxUserInterface::PlaySound(const wxString& path)
{
    return SoundPlayer().Play(path);
}

bool WxUserInterface::OpenUrl(const wxString& url)
{
    // The toolkit logs its own error when no browser exists; ours is enough.
    wxLogNull quiet;
    return wxLaunchDefaultBrowser(url);
}
