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
    bool PlaySound(const wxString& path) override;
    bool OpenUrl(const wxString& url) override;
};
