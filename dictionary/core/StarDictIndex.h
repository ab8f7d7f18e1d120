#pragma once

#include <cstddef>
#include <cstdint>

// Walks the entries of StarDict index bytes (not owned): a headword, its 0
// byte, and the article's offset and size as big-endian 32-bit numbers.
// Reading never passes the end of the bytes.
class StarDictIndex
{
public:
    struct Entry
    {
        const char* headword = nullptr; // not terminated
        size_t length = 0;
        uint32_t offset = 0;
        uint32_t size = 0;
    };

    // The most bytes a headword holds before its 0 byte.
    static constexpr size_t MaxHeadword = 255;

    StarDictIndex(const char* data, size_t size) : m_data(data), m_size(size) {}

    // The next sound entry; false at the end. A headword without its 0 byte
    // within the limit is a damaged entry: it is passed over, up to the next
    // 0 byte and the eight bytes after it. An entry cut short by the end of
    // the bytes ends the reading.
    bool Next(Entry& entry);

    // The end of the furthest article the sound entries point to (offset
    // plus size); 0 without entries.
    static uint64_t ArticlesEnd(const char* data, size_t size);

private:
    const char* m_data;
    size_t m_size;
    size_t m_position = 0;
};
