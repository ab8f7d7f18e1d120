#pragma once

#include <wx/dialog.h>

// The "Settings" dialog; for now it offers only OK and Cancel and stores
// nothing.
class DlgOptions : public wxDialog
{
public:
    DlgOptions(wxWindow* parent, wxWindowID id);

    // Whether pronunciation is to be on after OK.
    bool IsSoundEnabled() const;
};
