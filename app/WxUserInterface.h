#pragma once

#include "data/UserInterface.h"

// The program's messages and questions shown with the toolkit's own dialogs.
class WxUserInterface : public UserInterface
{
public:
    int ShowMessage(const wxString& text, const wxString& caption, long style, wxWindow* parent) override;
    bool AskText(const wxString& prompt, const wxString& title, const wxString& initial, wxString& answer,
                 wxWindow* parent) override;
    void BeginBusy() override;
    void EndBusy() override;
    bool PlaySound(const wxString& path) override;
    bool OpenUrl(const wxString& url) override;
};
