#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Sixteen bytes looked at together, for the scans that most texts pass
// through whole: a mask has one bit for each byte of the block, the first
// byte's lowest. With SSE2 a test is one instruction for all sixteen.
class ByteBlock
{
public:
    static constexpr size_t Size = 16;

    // Reads Size bytes from p.
    explicit ByteBlock(const char* p)
    {
#if defined(__SSE2__)
        m_bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
#else
        std::memcpy(m_bytes, p, Size);
#endif
    }

    // The bytes equal to c.
    uint32_t Equal(char c) const
    {
#if defined(__SSE2__)
        return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(m_bytes, _mm_set1_epi8(c))));
#else
        return Mask([c](unsigned char b) { return b == static_cast<unsigned char>(c); });
#endif
    }

    // The bytes at most c, as unsigned values.
    uint32_t AtMost(unsigned char c) const
    {
#if defined(__SSE2__)
        const __m128i limit = _mm_set1_epi8(static_cast<char>(c));
        return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(m_bytes, limit), m_bytes)));
#else
        return Mask([c](unsigned char b) { return b <= c; });
#endif
    }

    // The bytes of 0x80 and above.
    uint32_t High() const
    {
#if defined(__SSE2__)
        return static_cast<uint32_t>(_mm_movemask_epi8(m_bytes));
#else
        return Mask([](unsigned char b) { return b >= 0x80; });
#endif
    }

private:
#if defined(__SSE2__)
    __m128i m_bytes;
#else
    template <typename Test> uint32_t Mask(Test test) const
    {
        uint32_t mask = 0;
        for (size_t i = 0; i < Size; ++i)
            mask |= test(m_bytes[i]) ? uint32_t(1) << i : 0;
        return mask;
    }

    unsigned char m_bytes[Size];
#endif
};

// Calls found(i) for each position i of the text, in order, whose byte is
// a mark, until found returns true; a block's marks are what marks(block)
// gives, a single byte's what isMark gives. The last block overlaps the one
// before, so that no byte beyond the text is read.
template <typename Marks, typename IsMark, typename Found>
inline bool ForEachMarkedByte(std::string_view text, Marks marks, IsMark isMark, Found found)
{
    const char* const p = text.data();
    const size_t length = text.size();
    if (length < ByteBlock::Size) {
        for (size_t i = 0; i < length; ++i) {
            if (isMark(static_cast<unsigned char>(p[i])) && found(i))
                return true;
        }
        return false;
    }
    for (size_t i = 0;; i += ByteBlock::Size) {
        const bool last = i + ByteBlock::Size >= length;
        const size_t at = last ? length - ByteBlock::Size : i;
        uint32_t mask = marks(ByteBlock(p + at));
        if (last)
            mask &= ~uint32_t(0) << (i - at); // the bytes before i were seen
        for (; mask != 0; mask &= mask - 1) {
            if (found(at + static_cast<size_t>(__builtin_ctz(mask))))
                return true;
        }
        if (last)
            return false;
    }
}
