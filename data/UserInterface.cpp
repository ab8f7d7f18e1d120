#include "data/UserInterface.h"

#include <wx/translation.h>

namespace {

class SilentUserInterface : public UserInterface
{
public:
    void ShowMessage(const wxString&, const wxString&, MessageIcon) override {}
    bool AskText(const wxString&, const wxString&, const wxString&, wxString&) override { return false; }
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
    ShowMessage(text, _("Error"), MessageIcon::Error);
}

void UserInterface::ShowWarning(const wxString& text)
{
    ShowMessage(text, _("Warning"), MessageIcon::Warning);
}

void UserInterface::ShowInformation(const wxString& text)
{
    ShowMessage(text, _("Information"), MessageIcon::Information);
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
