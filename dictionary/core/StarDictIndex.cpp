/*
 * Walks index bytes from a kept position, one entry per call. Headwords are handed out as pointers
 * into those bytes, which must therefore outlive the entries. The search for the furthest article
 * end runs the same walk on its own reader, so damaged entries count in neither.
 */
#include "dictionary/core/StarDictIndex.h"

#include <algorithm>
#include <cstring>

namespace {

uint32_t BigEndian(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
}

} // namespace

bool StarDictIndex::Next(Entry& entry)
{
    while (m_position < m_size) {
        const char* start = m_data + m_position;
        const size_t left = m_size - m_position;
        const size_t window = std::min(left, MaxHeadword + 1);
        const char* zero = static_cast<const char*>(std::memchr(start, 0, window));
        bool damaged = false;
        if (!zero) {
            // The window already covered all that was left, so no 0 byte can follow.
            if (left <= MaxHeadword + 1)
                break; // cut short by the end
            damaged = true;
            zero = static_cast<const char*>(std::memchr(start + window, 0, left - window));
            if (!zero)
                break;
        }
        const size_t afterZero = size_t(zero - m_data) + 1;
        // Cannot wrap: afterZero is at most m_size.
        if (m_size - afterZero < 8)
            break;
        m_position = afterZero + 8;
        if (damaged)
            continue;
        entry.headword = start;
        entry.length = size_t(zero - start);
        entry.offset = BigEndian(zero + 1);
        entry.size = BigEndian(zero + 5);
        return true;
    }
    m_position = m_size;
    return false;
}

uint64_t StarDictIndex::ArticlesEnd(const char* data, size_t size)
{
    StarDictIndex reader(data, size);
    Entry entry;
    uint64_t end = 0;
    // Summed in 64 bits: offset 0xFFFFFFFF plus size 1 would wrap to 0 in 32.
    while (reader.Next(entry))
        end = std::max(end, uint64_t(entry.offset) + entry.size);
    return end;
}
