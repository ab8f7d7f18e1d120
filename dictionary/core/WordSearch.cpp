#include "dictionary/core/WordSearch.h"

void WordSearch::Assign(std::vector<wxString> rows)
{
    m_rows = std::move(rows);
    m_first.clear();
    m_first.reserve(m_rows.size());
    for (const wxString& row : m_rows)
        m_first.push_back(FirstOf(row));
}

void WordSearch::Append(const wxString& text)
{
    m_rows.push_back(text);
    m_first.push_back(FirstOf(text));
}

void WordSearch::SetText(size_t row, const wxString& text)
{
    if (row >= m_rows.size())
        return;
    m_rows[row] = text;
    m_first[row] = FirstOf(text);
}

void WordSearch::Remove(size_t row)
{
    if (row >= m_rows.size())
        return;
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(row));
    m_first.erase(m_first.begin() + static_cast<std::ptrdiff_t>(row));
}

int WordSearch::Find(const wxString& text) const
{
    wxString query(text);
    query.Trim(false);
    if (query.empty())
        return -1;

    // The walk keeps how many leading characters of the query an earlier row
    // shared; a later row counts only when it shares one more, so the first
    // row with the longest shared beginning stays chosen.
    const std::wstring& q = query.ToStdWstring();
    const size_t length = q.size();
    size_t matched = 0;
    int best = -1;
    const wchar_t first = q[0];
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_first[i] != first)
            continue;
        const wxString& row = m_rows[i];
        const size_t rowLength = row.length();
        const wchar_t* r = row.wc_str();
        if (rowLength == length && q.compare(0, length, r, rowLength) == 0)
            return static_cast<int>(i);
        while (matched < length && rowLength > matched && q.compare(0, matched + 1, r, matched + 1) == 0) {
            ++matched;
            best = static_cast<int>(i);
        }
    }
    return best;
}
