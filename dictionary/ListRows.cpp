/*
 * Reads and deletes the selected row of a list, with -1 or an empty text for no selection.
 */
#include "dictionary/ListRows.h"

#include "data/gui/ListItemRows.h"

#include <wx/listbox.h>

#include <algorithm>
#include <cstdint>

int SelectedId(const wxListBox* list)
{
    const int row = list->GetSelection();
    if (row == wxNOT_FOUND)
        return -1;
    // The id is stored in the pointer value itself; intptr_t makes the narrowing to int explicit.
    return static_cast<int>(reinterpret_cast<intptr_t>(list->GetClientData(static_cast<unsigned>(row))));
}

wxString SelectedText(const wxListBox* list)
{
    const int row = list->GetSelection();
    return row == wxNOT_FOUND ? wxString() : list->GetString(static_cast<unsigned>(row));
}

int DeleteSelectedRow(wxControlWithItems* list)
{
    const int row = list->GetSelection();
    if (row == wxNOT_FOUND)
        return -1;
    list->Delete(static_cast<unsigned>(row));
    const int count = static_cast<int>(list->GetCount());
    // With three rows, deleting row 2 selects row 1, while deleting row 0 selects the new row 0.
    if (count > 0)
        list->SetSelection(std::min(row, count - 1));
    return row;
}
