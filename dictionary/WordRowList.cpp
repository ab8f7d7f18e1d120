/*
 * Shows rows kept in two parallel stores, texts in m_rows and word ids in m_ids, where one index
 * means the same row in both. Adding or removing rows changes both stores first and then gives the
 * control the new count; the control asks OnGetItemText for the text of a row when it draws it.
 * GetCount reads m_ids alone, so the two must never differ in length.
 */
#include "dictionary/WordRowList.h"

#include "widgets/ShownText.h"

#include <algorithm>

WordRowList::WordRowList(wxWindow* parent, wxWindowID id, const wxString& name)
    : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_NO_HEADER | wxLC_SINGLE_SEL | wxBORDER_THEME, wxDefaultValidator,
                 name)
{
    AppendColumn(wxEmptyString);
    // One column as wide as the list: the rows read as those of a list box.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        FitColumn();
    });
    // Selecting from code is no choice of the learner's.
    Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
        if (!m_selecting)
            event.Skip();
    });
}

void WordRowList::FitColumn()
{
    // At least 1, since the client width can be 0 before layout and negative widths are autosize
    // codes.
    SetColumnWidth(0, std::max(GetClientSize().x, 1));
}

void WordRowList::Assign(std::vector<ListItem> items)
{
    std::vector<wxString> texts;
    texts.reserve(items.size());
    m_ids.clear();
    m_ids.reserve(items.size());
    for (ListItem& item : items) {
        texts.push_back(std::move(item.text));
        m_ids.push_back(item.id);
    }
    m_rows.Assign(std::move(texts));
    // Clears the selection and the cursor as well.
    DeleteAllItems();
    // Must follow DeleteAllItems, which sets the count to 0.
    SetItemCount(GetCount());
    if (GetCount() > 0)
        EnsureVisible(0);
    Refresh();
}

void WordRowList::Append(const wxString& text, int wordId)
{
    m_rows.Append(text);
    m_ids.push_back(wordId);
    SetItemCount(GetCount());
    Refresh();
}

void WordRowList::SetRowText(long row, const wxString& text)
{
    if (row < 0 || row >= GetCount())
        return;
    m_rows.SetText(static_cast<size_t>(row), text);
    RefreshItem(row);
}

void WordRowList::Remove(long row)
{
    if (row < 0 || row >= GetCount())
        return;
    m_rows.Remove(static_cast<size_t>(row));
    m_ids.erase(m_ids.begin() + row);
    SetItemCount(GetCount());
    // Of rows 0 to 4, removing 4 selects min(4, 3) = 3, while removing 1 selects 1, the former row
    // 2.
    if (GetCount() > 0)
        Select(std::min(row, GetCount() - 1));
    Refresh();
}

long WordRowList::GetSelection() const
{
    return GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void WordRowList::Select(long row)
{
    if (row < 0 || row >= GetCount())
        return;
    m_selecting = true;
    SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_selecting = false;
    EnsureVisible(row);
}

void WordRowList::ScrollToTop(long row)
{
    if (row < 0 || row >= GetCount())
        return;
    wxRect rect;
    // The height turns rows into the pixels ScrollList takes: from top row 5 to row 12 at 20
    // pixels each is 140; a row above the top gives a negative distance.
    if (!GetItemRect(row, rect) || rect.height <= 0)
        return;
    // By whole rows from where the list stands; it stops at its end.
    ScrollList(0, static_cast<int>(row - GetTopItem()) * rect.height);
}

wxString WordRowList::OnGetItemText(long item, long /*column*/) const
{
    if (item < 0 || item >= GetCount())
        return wxString();
    return ShownText(m_rows.GetText(static_cast<size_t>(item)), RowCharacters);
}
