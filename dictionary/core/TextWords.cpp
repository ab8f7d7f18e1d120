#include "dictionary/core/TextWords.h"

TextWords::TextWords(const wxString& text)
    : m_pos(text.wc_str()), m_end(text.wc_str() + text.length())
{
}

bool TextWords::IsDelimiter(wchar_t c)
{
    switch (c) {
    case L'\\': case L'/': case L'\t': case L'\r': case L'\n': case L'"': case L'(': case L')':
    case L'{': case L'}': case L'<': case L'>': case L':': case L';': case L'.': case L',':
    case L'!': case L'?': case L'|': case L' ':
        return true;
    default:
        return false;
    }
}

bool TextWords::Next(wxString& word)
{
    while (m_pos < m_end && IsDelimiter(*m_pos))
        ++m_pos;
    if (m_pos == m_end)
        return false;
    const wchar_t* start = m_pos;
    while (m_pos < m_end && !IsDelimiter(*m_pos))
        ++m_pos;
    word.assign(start, static_cast<size_t>(m_pos - start));
    return true;
}
