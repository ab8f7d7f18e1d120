// The thin list fillers: the course data collects the items, these put them
// into the toolkit's list controls.
#include "data/CDataParts.h"
#include "data/gui/ListItemRows.h"

#include <wx/checklst.h>
#include <wx/ctrlsub.h>

// Ticks are set only when check is true and the control really is a wxCheckListBox; otherwise the
// rows are just texts.
void CData::FillGroupList(wxControlWithItems* list, bool check) const
{
    if (list == nullptr)
        return;
    list->Clear();
    const std::vector<ListItem> items = CollectGroupList();
    // Without ids, unlike the other fillers: these rows carry no client data.
    AppendListItems(list, items, false);
    auto* checkList = check ? dynamic_cast<wxCheckListBox*>(list) : nullptr;
    if (checkList == nullptr)
        return;
    // Row i is items[i] because the list was emptied first and filled in order; a control that
    // sorts its rows would get the ticks in the wrong places.
    for (size_t i = 0; i < items.size(); ++i)
        checkList->Check(static_cast<unsigned int>(i), items[i].checked);
}

void CData::FillExpressionList(wxControlWithItems* list, int foreignId,
                               const std::function<wxString(const wxString&)>& shown) const
{
    if (list == nullptr)
        return;
    // AppendListItems returns at once for no items, so this is what removes the old rows then.
    list->Clear();
    AppendListItems(list, CollectExpressionList(foreignId), true, shown);
}

void CData::FillNativeChoices(wxControlWithItems* list, int foreignId, int rightNativeId, int count,
                              const std::function<wxString(const wxString&)>& shown) const
{
    if (list == nullptr)
        return;
    list->Clear();
    AppendListItems(list, CollectNativeChoices(foreignId, rightNativeId, count), true, shown);
}

// The id is returned with or without a list; a null list skips the collecting of choices.
int CData::FillWordChoices(wxControlWithItems* list, int nativeId, int count,
                           const std::function<wxString(const wxString&)>& shown)
{
    if (list == nullptr)
        return GetNativeWordId(nativeId);
    list->Clear();
    AppendListItems(list, CollectWordChoices(nativeId, count), true, shown);
    return GetNativeWordId(nativeId);
}
