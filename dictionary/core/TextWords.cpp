#include "dictionary/core/TextWords.h"

#include "data/Utf8Text.h"

TextWords::TextWords(const wxString& text)
    : m_pos(text.wc_str()), m_end(text.wc_str() + text.length())
{
}

TextWords::TextWords(const std::string& utf8)
    : m_bytePos(reinterpret_cast<const unsigned char*>(utf8.data())),
      m_byteEnd(reinterpret_cast<const unsigned char*>(utf8.data()) + utf8.size())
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
    if (m_bytePos != nullptr)
        return NextUtf8(word);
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

bool TextWords::NextUtf8(wxString& word)
{
    // A byte of a multi-byte sequence is never below 0x80, so never a delimiter.
    while (m_bytePos < m_byteEnd && IsDelimiter(*m_bytePos))
        ++m_bytePos;
    if (m_bytePos == m_byteEnd)
        return false;
    m_buffer.clear();
    while (m_bytePos < m_byteEnd && !IsDelimiter(*m_bytePos)) {
        if (*m_bytePos < 0x80) {
            m_buffer += static_cast<wchar_t>(*m_bytePos++);
            continue;
        }
        unsigned cp;
        if (ReadUtf8Sequence(m_bytePos, m_byteEnd, cp)) {
            m_buffer += static_cast<wchar_t>(cp);
        } else {
            m_buffer += L'\xFFFD';
            ++m_bytePos;
        }
    }
    word.assign(m_buffer.data(), m_buffer.size());
    return true;
}
