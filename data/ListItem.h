#pragma once

#include <wx/string.h>

// One item of a list or choice list as the course data collects it: the text
// shown, the id carried as client data (-1 when the list carries none) and,
// for check lists, whether the item is checked.
struct ListItem
{
    wxString text;
    int id = -1;
    bool checked = false;
};
