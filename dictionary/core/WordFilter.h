#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// What word grouping does to each word of the text before the look-up:
// lower case, the number test, the exclude patterns and the endings to cut.
class WordFilter
{
public:
    // exclude and cut are the ";"-separated lists of the Groups page.
    WordFilter(bool lowerCase, const wxString& exclude, const wxString& cut);

    // Turns word into the text to look up; false when the word is skipped.
    bool Apply(wxString& word) const;

    // An optional sign followed only by the digits 0 to 9; a lone sign counts.
    static bool IsNumber(const wxString& word);

private:
    bool m_lowerCase;
    wxArrayString m_exclude;
    wxArrayString m_cut;
};
