#pragma once

#include <wx/string.h>

#include <vector>

// The texts of the Dictionary page's word rows, kept in step with its list,
// and the rule that picks the row a search text leads to. The page searches
// this copy because reading 100,000 rows back out of the list control on
// every keystroke is far too slow.
class WordSearch
{
public:
    void Assign(std::vector<wxString> rows);
    void Append(const wxString& text);
    void SetText(size_t row, const wxString& text);
    void Remove(size_t row);
    size_t GetCount() const { return m_rows.size(); }
    const wxString& GetText(size_t row) const { return m_rows[row]; }

    // The row a search text leads to, -1 for none. White space at the start
    // of the text is dropped; an empty text leads nowhere. A row equal to the
    // text wins wherever it stands; otherwise the first row, in row order,
    // among those sharing the longest beginning with the text; no row
    // sharing even the first character leads nowhere. Case matters.
    int Find(const wxString& text) const;

private:
    static wchar_t FirstOf(const wxString& text) { return text.empty() ? 0 : text.wc_str()[0]; }

    std::vector<wxString> m_rows;
    // The first character of every row, side by side: a row whose first
    // character differs from the text's can neither equal it nor share a
    // beginning with it, so the walk looks at most rows without touching
    // their texts.
    std::vector<wchar_t> m_first;
};
