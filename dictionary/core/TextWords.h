#pragma once

#include <wx/string.h>

#include <memory>
#include <string>

// Cuts a text into words at the delimiters of word grouping; consecutive
// delimiters give no empty word. The text is cut as UTF-8 where it lies: the
// delimiters are all ASCII, so only the words themselves are decoded.
class TextWords
{
public:
    // The cutter holds the text's UTF-8 form, shared by its copies.
    explicit TextWords(const wxString& text);
    // The text must outlive the cutter and its copies. Valid UTF-8; a
    // broken sequence gives U+FFFD.
    explicit TextWords(const std::string& utf8);

    // The next word; false after the last.
    bool Next(wxString& word);

    // Exactly these 20: \ / TAB CR LF " ( ) { } < > : ; . , ! ? | and space.
    static bool IsDelimiter(wchar_t c);

private:
    std::shared_ptr<const std::string> m_held;
    const unsigned char* m_pos = nullptr;
    const unsigned char* m_end = nullptr;
    std::wstring m_buffer;
};
