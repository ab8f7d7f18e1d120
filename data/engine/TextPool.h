#pragma once

#include "data/engine/HugePageAllocator.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The texts of a course, held as UTF-8 bytes in large blocks: a text costs
// its bytes and a length of one or two, where the toolkit's string costs four
// bytes a character, a heap block and its own header. A text is named by a
// reference, 0 for the empty text.
class TextPool
{
public:
    using Ref = uint64_t;

    TextPool();

    Ref Add(std::string_view bytes)
    {
        // Most texts are short and fit the block in use: one length byte,
        // added where the caller stands.
        const size_t size = bytes.size();
        if (size == 0)
            return 0;
        if (size < 0x80 && !m_blocks.empty()) {
            Block& block = m_blocks.back();
            if (block.size - block.used > size) {
                const Ref ref = (static_cast<Ref>(m_blocks.size()) << 32) | block.used;
                char* const to = block.bytes.get() + block.used;
                to[0] = static_cast<char>(size);
                CopyShort(to + 1, bytes.data(), size);
                block.used += size + 1;
                m_liveBytes += size;
                return ref;
            }
        }
        return AddLong(bytes);
    }
    std::string_view Get(Ref ref) const;
    // The text is no longer used; its bytes count as waste until Clear.
    void Release(Ref ref);
    void Clear();

    // Bytes held by texts in use, and by released ones.
    size_t LiveBytes() const { return m_liveBytes; }
    size_t WasteBytes() const { return m_wasteBytes; }

    // Whether two texts are the same bytes: a short one, as most are,
    // compared in two loads that may overlap, with no call.
    static bool Same(std::string_view a, std::string_view b)
    {
        const size_t size = a.size();
        if (size != b.size())
            return false;
        if (size > 16)
            return std::memcmp(a.data(), b.data(), size) == 0;
        if (size >= 8)
            return Load<uint64_t>(a.data()) == Load<uint64_t>(b.data()) &&
                   Load<uint64_t>(a.data() + size - 8) == Load<uint64_t>(b.data() + size - 8);
        if (size >= 4)
            return Load<uint32_t>(a.data()) == Load<uint32_t>(b.data()) &&
                   Load<uint32_t>(a.data() + size - 4) == Load<uint32_t>(b.data() + size - 4);
        for (size_t i = 0; i < size; ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }

private:
    template <typename Word> static Word Load(const char* p)
    {
        Word word;
        std::memcpy(&word, p, sizeof word);
        return word;
    }

    // Copies 1 to 127 bytes: up to sixteen in two moves that may overlap,
    // with no call, since most texts are a word or two.
    static void CopyShort(char* to, const char* from, size_t size)
    {
        if (size > 16) {
            std::memcpy(to, from, size);
        } else if (size >= 8) {
            const auto head = Load<uint64_t>(from);
            const auto tail = Load<uint64_t>(from + size - 8);
            std::memcpy(to, &head, 8);
            std::memcpy(to + size - 8, &tail, 8);
        } else if (size >= 4) {
            const auto head = Load<uint32_t>(from);
            const auto tail = Load<uint32_t>(from + size - 4);
            std::memcpy(to, &head, 4);
            std::memcpy(to + size - 4, &tail, 4);
        } else {
            to[0] = from[0];
            to[size / 2] = from[size / 2];
            to[size - 1] = from[size - 1];
        }
    }

    // A text that is not empty: a longer length, or a new block where the
    // last lacks room.
    Ref AddLong(std::string_view bytes);

    struct Block
    {
        BigBlock bytes;
        size_t size = 0;
        size_t used = 0;
    };

    std::vector<Block> m_blocks;
    size_t m_liveBytes = 0;
    size_t m_wasteBytes = 0;
};
