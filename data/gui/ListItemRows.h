#pragma once

#include "data/ListItem.h"

#include <cstddef>
#include <vector>

class wxControlWithItems;

// The id itself is a row's client data, not a pointer to it.
void* IdAsClientData(int id);

// Appends the items' texts as rows, in one call; withIds gives each row its
// item's id as client data.
void AppendListItems(wxControlWithItems* list, const std::vector<ListItem>& items, bool withIds);

// Inserts items[first, first + count) before the row at position, in one
// call, each row with its item's id.
void InsertListItems(wxControlWithItems* list, const std::vector<ListItem>& items, size_t first, size_t count,
                     unsigned position);
