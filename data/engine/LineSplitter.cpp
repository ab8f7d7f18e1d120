/*
 * Scans a block from line feed to line feed and keeps the tag, the text so far and the flags in
 * the members between calls of Feed, so a line may break at any byte.
 */
#include "data/engine/LineSplitter.h"

#include <cstring>

void LineSplitter::Keep(const char* bytes, size_t length)
{
    // m_text grows only here, so it never passes MaxLineBytes and this difference cannot wrap.
    const size_t room = MaxLineBytes - m_text.size();
    if (length > room) {
        length = room;
        m_cut = true;
    }
    m_text.append(bytes, length);
}

void LineSplitter::Feed(const char* bytes, size_t length)
{
    size_t i = 0;
    while (i < length) {
        m_bytesAfterLine = true;
        if (!m_inLine) {
            const auto byte = static_cast<unsigned char>(bytes[i++]);
            if (byte == 0)
                continue;
            m_tag = byte;
            m_inLine = true;
            m_text.clear();
            continue;
        }
        const char* start = bytes + i;
        const auto* lineFeed = static_cast<const char*>(std::memchr(start, '\n', length - i));
        if (!lineFeed) {
            Keep(start, length - i);
            return;
        }
        const auto count = static_cast<size_t>(lineFeed - start);
        // Nothing kept from an earlier block: the handler gets the caller's own bytes without a
        // copy.
        if (m_text.empty()) {
            m_handler.OnLine(m_tag, start, count);
        } else {
            Keep(start, count);
            m_handler.OnLine(m_tag, m_text.data(), m_text.size());
            m_text.clear();
        }
        m_inLine = false;
        m_bytesAfterLine = false;
        i += count + 1;
    }
}
