#pragma once

#include "data/ListItem.h"

#include <vector>

class wxControlWithItems;

// The id itself is a row's client data, not a pointer to it.
void* IdAsClientData(int id);

// Appends the items' texts as rows, in one call; withIds gives each row its
// item's id as client data.
void AppendListItems(wxControlWithItems* list, const std::vector<ListItem>& items, bool withIds);
