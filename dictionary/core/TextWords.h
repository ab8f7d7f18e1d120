#pragma once

#include <wx/string.h>

#include <string>

// Cuts a text into words at the delimiters of word grouping; consecutive
// delimiters give no empty word. The text, wide or UTF-8, must outlive the
// cutter. A UTF-8 text is cut where it lies: the delimiters are all ASCII,
// so only the words themselves are decoded.
class TextWords
{
public:
    explicit TextWords(const wxString& text);
    // Valid UTF-8; a broken sequence gives U+FFFD.
    explicit TextWords(const std::string& utf8);

    // The next word; false after the last.
    bool Next(wxString& word);

    // Exactly these 20: \ / TAB CR LF " ( ) { } < > : ; . , ! ? | and space.
    static bool IsDelimiter(wchar_t c);

private:
    bool NextUtf8(wxString& word);

    const wchar_t* m_pos = nullptr;
    const wchar_t* m_end = nullptr;
    const unsigned char* m_bytePos = nullptr;
    const unsigned char* m_byteEnd = nullptr;
    std::wstring m_buffer;
};
