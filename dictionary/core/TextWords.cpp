/*
 * Walks a range of UTF-8 bytes and hands out one decoded word for each call of Next. The wxString
 * constructor makes that range itself and holds it through m_held, while the std::string one only
 * points into the caller's bytes.
 */
#include "dictionary/core/TextWords.h"

#include "data/CourseText.h"
#include "data/text/Utf8Text.h"

TextWords::TextWords(const wxString& text) : m_held(std::make_shared<const std::string>(ToUtf8(text)))
{
    // The bytes belong to the shared string, not to the cutter, so a copy's pointers stay valid
    // and it goes on from the same place.
    m_pos = reinterpret_cast<const unsigned char*>(m_held->data());
    m_end = m_pos + m_held->size();
}

TextWords::TextWords(const std::string& utf8)
    : m_pos(reinterpret_cast<const unsigned char*>(utf8.data())),
      m_end(reinterpret_cast<const unsigned char*>(utf8.data()) + utf8.size())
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
    // A byte of a multi-byte sequence is never below 0x80, so never a delimiter.
    while (m_pos < m_end && IsDelimiter(*m_pos))
        ++m_pos;
    if (m_pos == m_end)
        return false;
    m_buffer.clear();
    while (m_pos < m_end && !IsDelimiter(*m_pos))
        m_buffer += static_cast<wchar_t>(ReadUtf8Char(m_pos, m_end));
    word.assign(m_buffer.data(), m_buffer.size());
    return true;
}
