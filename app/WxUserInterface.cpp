#include "app/WxUserInterface.h"

#include "app/SoundPlayer.h"

#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>
#include <wx/utils.h>

void WxUserInterface::ShowMessage(const wxString& text, const wxString& caption, MessageIcon icon)
{
    long style = wxOK;
    switch (icon) {
    case MessageIcon::Error: style |= wxICON_ERROR; break;
    case MessageIcon::Warning: style |= wxICON_EXCLAMATION; break;
    case MessageIcon::Information: style |= wxICON_INFORMATION; break;
    case MessageIcon::None: break;
    }
    wxMessageBox(text, caption, style);
}

bool WxUserInterface::AskText(const wxString& prompt, const wxString& title, const wxString& initial,
                              wxString& answer)
{
    wxTextEntryDialog dialog(nullptr, prompt, title, initial, wxOK | wxCANCEL | wxCENTRE);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    answer = dialog.GetValue();
    return true;
}

void WxUserInterface::BeginBusy()
{
    wxBeginBusyCursor();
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
