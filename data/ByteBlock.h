#pragma once

#include <algorithm>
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

    // Size copies of c, made once for a scan that tests many blocks for it.
    static ByteBlock Filled(char c)
    {
        ByteBlock block;
#if defined(__SSE2__)
        block.m_bytes = _mm_set1_epi8(c);
#else
        std::memset(block.m_bytes, c, Size);
#endif
        return block;
    }

    // The bytes equal to c.
    uint32_t Equal(char c) const { return Equal(Filled(c)); }

    // The bytes equal to the byte of other at the same place.
    uint32_t Equal(const ByteBlock& other) const
    {
#if defined(__SSE2__)
        return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(m_bytes, other.m_bytes)));
#else
        uint32_t mask = 0;
        for (size_t i = 0; i < Size; ++i)
            mask |= m_bytes[i] == other.m_bytes[i] ? uint32_t(1) << i : 0;
        return mask;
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

    // How many of the size bytes from p are c: sixteen at a time, each
    // block's matches summed in bytes before the sums are added up.
    static size_t CountEqual(const char* p, size_t size, char c)
    {
        size_t count = 0;
        size_t i = 0;
#if defined(__SSE2__)
        const __m128i filled = _mm_set1_epi8(c);
        while (size - i >= Size) {
            // A byte's sum holds up to 255 matches.
            const size_t blocks = std::min<size_t>((size - i) / Size, 255);
            __m128i sums = _mm_setzero_si128();
            for (size_t b = 0; b < blocks; ++b, i += Size)
                sums = _mm_sub_epi8(sums, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), filled));
            const __m128i halves = _mm_sad_epu8(sums, _mm_setzero_si128());
            count += static_cast<size_t>(_mm_cvtsi128_si32(halves)) + static_cast<size_t>(_mm_extract_epi16(halves, 4));
        }
#endif
        for (; i < size; ++i)
            count += p[i] == c ? 1 : 0;
        return count;
    }

private:
    ByteBlock() = default;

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
    const auto each = [&found](size_t at, uint32_t mask) {
        for (; mask != 0; mask &= mask - 1) {
            if (found(at + static_cast<size_t>(__builtin_ctz(mask))))
                return true;
        }
        return false;
    };
    size_t i = 0;
    for (; i + ByteBlock::Size <= length; i += ByteBlock::Size) {
        if (each(i, marks(ByteBlock(p + i))))
            return true;
    }
    if (i == length)
        return false;
    const size_t at = length - ByteBlock::Size;
    // The bytes before i were seen.
    return each(at, marks(ByteBlock(p + at)) & (~uint32_t(0) << (i - at)));
}
