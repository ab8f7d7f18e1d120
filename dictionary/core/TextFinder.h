#pragma once

#include <wx/regex.h>
#include <wx/string.h>

// The search of the Groups page's find dialog: every request finds the next
// match of a regular expression after the previous one; a failed request
// ends the search, so the next one starts again at the top.
class TextFinder
{
public:
    enum class Result { Found, NoMatch, NoMoreMatches, InvalidPattern, NoQuery };

    // Another query or other options than the search in progress start a new
    // search at the beginning of text.
    Result Find(const wxString& text, const wxString& query, bool wholeWord, bool matchCase);

    // The match of the last Found: a character position in text and a length.
    size_t MatchStart() const { return m_matchStart; }
    size_t MatchLength() const { return m_matchLength; }

    // The whole-word pattern: (*UCP) makes the word boundaries Unicode ones
    // (else "über" is never a word), and the group keeps an alternation
    // inside them.
    static wxString WholeWordPattern(const wxString& query);

private:
    bool StartSearch(const wxString& query, bool wholeWord, bool matchCase);

    wxString m_query;
    bool m_wholeWord = false;
    bool m_matchCase = false;
    size_t m_pos = 0;
    wxRegEx m_regex;
    size_t m_matchStart = 0;
    size_t m_matchLength = 0;
};
