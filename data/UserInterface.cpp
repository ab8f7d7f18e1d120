#include "data/UserInterface.h"

#include <wx/translation.h>

namespace {

class SilentUserInterface : public UserInterface
{
public:
    int ShowMessage(const wxString&, const wxString&, long, wxWindow*) override { return wxCANCEL; }
    bool AskText(const wxString&, const wxString&, const wxString&, wxString&, wxWindow*) override
    {
        return false;
    }
    void BeginBusy() override {}
    void EndBusy() override {}
    bool PlaySound(const wxString&) override { return false; }
    bool OpenUrl(const wxString&) override { return false; }
};

SilentUserInterface g_silent;
UserInterface* g_ui = &g_silent;

} // namespace

void UserInterface::ShowError(const wxString& text)
{
    ShowMessage(text, _("Error"), wxOK | wxICON_ERROR);
}

void UserInterface::ShowWarning(const wxString& text)
{
    ShowMessage(text, _("Warning"), wxOK | wxICON_EXCLAMATION);
}

void UserInterface::ShowInformation(const wxString& text)
{
    ShowMessage(text, _("Information"), wxOK | wxICON_INFORMATION);
}

wxString WithPath(const wxString& text, const wxString& path)
{
    return text + " (" + path + ")";
}

UserInterface& Ui()
{
    return *g_ui;
}

void SetUserInterface(UserInterface* ui)
{
    g_ui = ui ? ui : &g_silent;
}
