#pragma once

#include "data/UserInterface.h"

// The program's messages and questions shown with the toolkit's own dialogs.
class WxUserInterface : public UserInterface
{
public:
    bool ShowBox(const wxString& text, const MessageOptions& options) override;
    bool AskForText(const TextQuestion& question, wxString& answer) override;
    void BeginBusy() override;
    void EndBusy() override;
    void ShowWorkStatus(const wxString& text) override;
    bool PlaySound(const wxString& path) override;
    bool OpenUrl(const wxString& url) override;

private:
    bool m_workStatusShown = false;
    wxString m_statusBefore; // what the status bar said before the work's text
};
