/*
 * Keeps the texts end to end in one string, found by tag through an offset and a length.
 */
#include "data/RecordFields.h"

#include "data/text/Utf8Text.h"

bool RecordFields::Set(unsigned char tag, const char* bytes, size_t length)
{
    if (!m_present[tag]) {
        m_present[tag] = true;
        m_used.push_back(tag);
    }
    // A repeated tag leaves its earlier bytes unused until Clear.
    Span& span = m_spans[tag];
    // An offset outlives the string's growth, which a pointer would not; a view from Get may
    // dangle after the next Set.
    span.offset = m_bytes.size();
    if (IsStrictUtf8(bytes, length)) {
        m_bytes.append(bytes, length);
        span.length = length;
        return true;
    }
    span.length = 0;
    return false;
}

std::string_view RecordFields::Get(unsigned char tag) const
{
    if (!m_present[tag])
        return {};
    const Span& span = m_spans[tag];
    return std::string_view(m_bytes.data() + span.offset, span.length);
}

void RecordFields::Clear()
{
    // The old spans may stay, since Get tests the flag first.
    for (unsigned char tag : m_used)
        m_present[tag] = false;
    m_used.clear();
    m_bytes.clear();
}
