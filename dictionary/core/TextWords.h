#pragma once

#include <wx/string.h>

// Cuts a text into words at the delimiters of word grouping; consecutive
// delimiters give no empty word. The text must outlive the cutter.
class TextWords
{
public:
    explicit TextWords(const wxString& text);

    // The next word; false after the last.
    bool Next(wxString& word);

    // Exactly these 20: \ / TAB CR LF " ( ) { } < > : ; . , ! ? | and space.
    static bool IsDelimiter(wchar_t c);

private:
    const wchar_t* m_pos;
    const wchar_t* m_end;
};
