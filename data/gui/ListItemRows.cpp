#include "data/gui/ListItemRows.h"

#include <wx/arrstr.h>
#include <wx/ctrlsub.h>

#include <cstdint>

void* IdAsClientData(int id)
{
    return reinterpret_cast<void*>(static_cast<intptr_t>(id));
}

void AppendListItems(wxControlWithItems* list, const std::vector<ListItem>& items, bool withIds)
{
    if (items.empty())
        return;
    wxArrayString texts;
    texts.reserve(items.size());
    std::vector<void*> data;
    data.reserve(items.size());
    for (const ListItem& item : items) {
        texts.push_back(item.text);
        data.push_back(IdAsClientData(item.id));
    }
    if (withIds)
        list->Append(texts, data.data());
    else
        list->Append(texts);
}
