#include "app/WxUserInterface.h"

#include "app/SoundPlayer.h"

#include <wx/evtloop.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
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

} // namespace

int WxUserInterface::ShowMessage(const wxString& text, const wxString& caption, long style, wxWindow* parent)
{
    return wxMessageBox(text, caption, style, parent);
}

bool WxUserInterface::AskText(const wxString& prompt, const wxString& title, const wxString& initial,
                              wxString& answer, wxWindow* parent)
{
    wxTextEntryDialog dialog(parent, prompt, title, initial, wxOK | wxCANCEL | wxCENTRE);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    answer = dialog.GetValue();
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
