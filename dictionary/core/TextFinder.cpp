#include "dictionary/core/TextFinder.h"

#include <wx/log.h>

wxString TextFinder::WholeWordPattern(const wxString& query)
{
    return "(*UCP)[[:<:]](?:" + query + ")[[:>:]]";
}

bool TextFinder::StartSearch(const wxString& query, bool wholeWord, bool matchCase)
{
    // The toolkit would log its own box beside the program's message.
    wxLogNull quiet;
    const int flags = wxRE_EXTENDED | wxRE_NEWLINE | (matchCase ? 0 : wxRE_ICASE);
    m_query.clear();
    // The query must be sound on its own: "a)(b" would compile inside the group.
    if (!m_regex.Compile(query, flags))
        return false;
    if (wholeWord && !m_regex.Compile(WholeWordPattern(query), flags))
        return false;
    m_query = query;
    m_wholeWord = wholeWord;
    m_matchCase = matchCase;
    m_pos = 0;
    return true;
}

TextFinder::Result TextFinder::Find(const wxString& text, const wxString& query, bool wholeWord, bool matchCase)
{
    if (query.empty())
        return Result::NoQuery;
    if (query != m_query || wholeWord != m_wholeWord || matchCase != m_matchCase) {
        if (!StartSearch(query, wholeWord, matchCase))
            return Result::InvalidPattern;
    }
    bool found = false;
    size_t start = 0;
    size_t length = 0;
    {
        // A match-limit failure logs an error; it counts as no match.
        wxLogNull quiet;
        if (m_pos == 0)
            found = m_regex.Matches(text);
        else if (m_pos <= text.length())
            found = m_regex.Matches(text.wc_str() + m_pos, 0, text.length() - m_pos);
        else
            found = m_regex.Matches(wxString());
        found = found && m_regex.GetMatch(&start, &length);
    }
    if (found) {
        m_pos += start;
        m_matchStart = m_pos;
        m_matchLength = length;
        m_pos += length;
        return Result::Found;
    }
    const bool wasPastStart = m_pos > 0;
    m_query.clear();
    m_pos = 0;
    return wasPastStart ? Result::NoMoreMatches : Result::NoMatch;
}
