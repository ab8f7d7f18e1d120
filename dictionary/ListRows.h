#pragma once

#include "data/ListItem.h"
#include "data/gui/ListItemRows.h"

#include <wx/string.h>

class wxControlWithItems;
class wxListBox;

// Rows of the Dictionary page's lists that carry a record id as client data.

// The id of the selected row; -1 for none.
int SelectedId(const wxListBox* list);

// The text of the selected row; empty for none.
wxString SelectedText(const wxListBox* list);

// Deletes the selected row and selects the one now at its place, or the one
// before when the last row went. Returns the deleted row, -1 for none.
int DeleteSelectedRow(wxControlWithItems* list);
