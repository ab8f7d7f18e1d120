#pragma once

#include <wx/defs.h>
#include <wx/string.h>

class wxBoxSizer;
class wxButton;
class wxTextCtrl;
class wxWindow;

// A read-only folder box with its "..." button, as the option pages show a
// folder: the button asks for a folder under the caption and shows the one
// chosen. Both controls belong to the page, under the names "ID_TEXTCTRL1"
// and "ID_BUTTON1".
struct FolderRow
{
    FolderRow(wxWindow* page, wxWindowID textId, wxWindowID buttonId, const wxString& caption);

    wxTextCtrl* path = nullptr;
    wxButton* button = nullptr;
    wxBoxSizer* sizer = nullptr;
};
