/*
 * Stores a text as its length, in groups of seven bits, followed by its bytes, at the end of the
 * last block. A reference holds the block's number, counted from 1, in the upper 32 bits and the
 * offset in the lower, which leaves 0 free for the empty text. Release changes the counts alone;
 * the blocks stay until Clear.
 */
#include "data/engine/TextPool.h"

#include <cstring>

namespace {

// Big enough to be backed by huge pages.
constexpr size_t BlockSize = size_t(4) << 20;

} // namespace

TextPool::TextPool() = default;

TextPool::Ref TextPool::AddLong(std::string_view bytes)
{
    unsigned char length[10];
    size_t lengthBytes = 0;
    // The low bits come first, and the top bit says that more follow: 300 becomes 0xAC, 0x02.
    for (size_t n = bytes.size(); ; n >>= 7) {
        length[lengthBytes++] = static_cast<unsigned char>((n & 0x7F) | (n >= 0x80 ? 0x80 : 0));
        if (n < 0x80)
            break;
    }
    const size_t need = lengthBytes + bytes.size();
    if (m_blocks.empty() || m_blocks.back().size - m_blocks.back().used < need) {
        Block block;
        block.size = need > BlockSize ? need : BlockSize;
        block.bytes = NewBigBlock(block.size);
        m_blocks.push_back(std::move(block));
    }
    Block& block = m_blocks.back();
    // The offset fits 32 bits because a block larger than BlockSize is filled by its one text, at
    // offset 0.
    const Ref ref = (static_cast<Ref>(m_blocks.size()) << 32) | block.used;
    std::memcpy(block.bytes.get() + block.used, length, lengthBytes);
    std::memcpy(block.bytes.get() + block.used + lengthBytes, bytes.data(), bytes.size());
    block.used += need;
    m_liveBytes += bytes.size();
    return ref;
}

std::string_view TextPool::Get(Ref ref) const
{
    if (ref == 0)
        return {};
    const Block& block = m_blocks[static_cast<size_t>(ref >> 32) - 1];
    const auto* p = reinterpret_cast<const unsigned char*>(block.bytes.get() + (ref & 0xFFFFFFFFu));
    size_t length = 0;
    for (unsigned shift = 0;; shift += 7) {
        const unsigned char byte = *p++;
        length |= static_cast<size_t>(byte & 0x7F) << shift;
        if (byte < 0x80)
            break;
    }
    return std::string_view(reinterpret_cast<const char*>(p), length);
}

// Call it once per reference: a second call would subtract the size again.
void TextPool::Release(Ref ref)
{
    const size_t size = Get(ref).size();
    m_liveBytes -= size;
    m_wasteBytes += size;
}

void TextPool::Clear()
{
    m_blocks.clear();
    m_liveBytes = 0;
    m_wasteBytes = 0;
}
