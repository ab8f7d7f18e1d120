// The thin list fillers: the course data collects the items, these put them
// into the toolkit's list controls.
#include "data/CData.h"

#include <wx/checklst.h>
#include <wx/ctrlsub.h>

#include <cstdint>

namespace {

// The id itself is the client data, not a pointer to it.
void* IdAsClientData(int id)
{
    return reinterpret_cast<void*>(static_cast<intptr_t>(id));
}

void AppendItems(wxControlWithItems* list, const std::vector<ListItem>& items, bool withIds)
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

} // namespace

void CData::FillWordList(wxControlWithItems* list, int filter) const
{
    if (list == nullptr)
        return;
    list->Freeze();
    list->Clear();
    AppendItems(list, CollectWordList(filter), true);
    list->Thaw();
}

void CData::FillGroupList(wxControlWithItems* list, bool check) const
{
    if (list == nullptr)
        return;
    list->Clear();
    const std::vector<ListItem> items = CollectGroupList();
    AppendItems(list, items, false);
    auto* checkList = check ? dynamic_cast<wxCheckListBox*>(list) : nullptr;
    if (checkList == nullptr)
        return;
    for (size_t i = 0; i < items.size(); ++i)
        checkList->Check(static_cast<unsigned int>(i), items[i].checked);
}

void CData::FillExpressionList(wxControlWithItems* list, int foreignId) const
{
    if (list == nullptr)
        return;
    list->Clear();
    AppendItems(list, CollectExpressionList(foreignId), true);
}

void CData::FillNativeChoices(wxControlWithItems* list, int foreignId, int rightNativeId, int count) const
{
    if (list == nullptr)
        return;
    list->Clear();
    AppendItems(list, CollectNativeChoices(foreignId, rightNativeId, count), true);
}

int CData::FillWordChoices(wxControlWithItems* list, int nativeId, int count)
{
    if (list == nullptr)
        return GetNativeWordId(nativeId);
    list->Clear();
    AppendItems(list, CollectWordChoices(nativeId, count), true);
    return GetNativeWordId(nativeId);
}

void CData::FillWordList(wxControlWithItems* list, int filter, std::vector<wxString>& texts) const
{
    texts.clear();
    if (list == nullptr)
        return;
    const std::vector<ListItem> items = CollectWordList(filter);
    texts.reserve(items.size());
    for (const ListItem& item : items)
        texts.push_back(item.text);
    list->Freeze();
    list->Clear();
    AppendItems(list, items, true);
    list->Thaw();
}
