#pragma once

#include <wx/dialog.h>

// The "Active groups" dialog; for now it offers only OK and Cancel and
// changes nothing.
class DlgGroup : public wxDialog
{
public:
    DlgGroup(wxWindow* parent, wxWindowID id);
};
