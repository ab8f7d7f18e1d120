#pragma once

#include "data/ListItem.h"

#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <vector>

class wxControlWithItems;

// The id itself is a row's client data, not a pointer to it.
void* IdAsClientData(int id);

// Appends the items' texts as rows, in one call; withIds gives each row its
// item's id as client data. shown, when given, makes each text as it is shown.
void AppendListItems(wxControlWithItems* list, const std::vector<ListItem>& items, bool withIds,
                     const std::function<wxString(const wxString&)>& shown = nullptr);

// Inserts items[first, first + count) before the row at position, in one
// call, each row with its item's id.
void InsertListItems(wxControlWithItems* list, const std::vector<ListItem>& items, size_t first, size_t count,
                     unsigned position);
