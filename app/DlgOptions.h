#pragma once

#include <wx/dialog.h>

class OptOther;
class OptScreenshot;
class OptSound;
class wxListbook;

// The modal "Settings" dialog: three pages loaded from the settings when it
// opens; OK stores every value of every page, Cancel stores nothing.
class DlgOptions : public wxDialog
{
public:
    DlgOptions(wxWindow* parent, wxWindowID id);

    // The "Enabled" box of the "Sound & Spell" page, for the Sound menu check.
    bool IsSoundEnabled() const;

private:
    void LoadValues();
    void OnOK(wxCommandEvent& event);

    wxListbook* m_listbook = nullptr;
    OptSound* m_soundPage = nullptr;
    OptScreenshot* m_screenshotPage = nullptr;
    OptOther* m_otherPage = nullptr;
};
