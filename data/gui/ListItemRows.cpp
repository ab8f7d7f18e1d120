/*
 * Turns items into the parallel arrays of texts and client data that the toolkit's list calls
 * take, so that many rows go in with one call.
 */
#include "data/gui/ListItemRows.h"

#include <wx/arrstr.h>
#include <wx/ctrlsub.h>

#include <cstdint>

namespace {

// The texts and ids of items[first, first + count), as the list calls take them.
struct Rows
{
    // The range is not checked: first + count must not exceed items.size().
    Rows(const std::vector<ListItem>& items, size_t first, size_t count,
         const std::function<wxString(const wxString&)>& shown = nullptr)
    {
        texts.reserve(count);
        ids.reserve(count);
        for (size_t i = first; i < first + count; ++i) {
            texts.push_back(shown ? shown(items[i].text) : items[i].text);
            ids.push_back(IdAsClientData(items[i].id));
        }
    }

    wxArrayString texts;
    std::vector<void*> ids;
};

} // namespace

void* IdAsClientData(int id)
{
    // Widened to pointer size first, so that a negative id keeps its value when it is cast back
    // the same way.
    return reinterpret_cast<void*>(static_cast<intptr_t>(id));
}

void AppendListItems(wxControlWithItems* list, const std::vector<ListItem>& items, bool withIds,
                     const std::function<wxString(const wxString&)>& shown)
{
    if (items.empty())
        return;
    // The arrays need to live only for the call, since the ids travel as the pointer values
    // themselves.
    Rows rows(items, 0, items.size(), shown);
    if (withIds)
        list->Append(rows.texts, rows.ids.data());
    else
        list->Append(rows.texts);
}

void InsertListItems(wxControlWithItems* list, const std::vector<ListItem>& items, size_t first, size_t count,
                     unsigned position)
{
    if (count == 0)
        return;
    // No shown function is passed, so the texts go in as the items hold them.
    Rows rows(items, first, count);
    list->Insert(rows.texts, position, rows.ids.data());
}
