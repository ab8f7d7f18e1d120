#pragma once

#include "data/ListItem.h"
#include "dictionary/core/WordSearch.h"

#include <wx/listctrl.h>

#include <vector>

// The Dictionary page's word list: a virtual list that asks only for the rows
// it shows, so that a course of a hundred thousand words fills it at once.
// It keeps each row's text and word id; a search walks these texts.
class WordRowList : public wxListCtrl
{
public:
    WordRowList(wxWindow* parent, wxWindowID id, const wxString& name);

    // Replaces every row; none is selected and the first is at the top.
    void Assign(std::vector<ListItem> items);
    void Append(const wxString& text, int wordId);
    void SetRowText(long row, const wxString& text);
    // Removes the row and selects the one now at its place, or the one before
    // when the last row went.
    void Remove(long row);

    long GetCount() const { return static_cast<long>(m_ids.size()); }
    const wxString& GetRowText(long row) const { return m_rows.GetText(static_cast<size_t>(row)); }
    int GetRowId(long row) const { return m_ids[static_cast<size_t>(row)]; }

    // The selected row, -1 for none.
    long GetSelection() const;
    // Selects the row, puts the keyboard's cursor on it and scrolls it into
    // view, as a click or a key does, but sends no event.
    void Select(long row);
    // Scrolls so that row is the top visible row, as far as the list scrolls.
    void ScrollToTop(long row);
    // The row a search text leads to (see WordSearch::Find), -1 for none.
    int Find(const wxString& text) const { return m_rows.Find(text); }

protected:
    wxString OnGetItemText(long item, long column) const override;

private:
    void FitColumn();

    WordSearch m_rows;
    std::vector<int> m_ids;
    // Set while the page itself selects, so that no selection event follows.
    bool m_selecting = false;
};
