#pragma once

#include "data/UserInterface.h"

// The data layer's messages and questions shown with the toolkit's own dialogs.
class WxUserInterface : public UserInterface
{
public:
    void ShowMessage(const wxString& text, const wxString& caption, MessageIcon icon) override;
    bool AskText(const wxString& prompt, const wxString& title, const wxString& initial,
                 wxString& answer) override;
    void BeginBusy() override;
    void EndBusy() override;
    bool PlaySound(const wxString& path) override;
    bool OpenUrl(const wxString& url) override;
};
