/*
 * Stores texts one after the other in big blocks, each behind its own length, and hands out a
 * number that leads back to the bytes. Releasing a text only moves its size from the live count to
 * the waste count; the memory comes back with Clear. The UTF-8 checks and conversions for such
 * texts stand beside it.
 */
#include "data/TextPool.h"

#include "data/Utf8Text.h"
#include "data/WideBuffer.h"

#include <cstring>

namespace {

// Big enough to be backed by huge pages.
constexpr size_t BlockSize = size_t(4) << 20;

} // namespace

TextPool::TextPool() = default;

TextPool::Ref TextPool::AddLong(std::string_view bytes)
{
    // Seven bits go into each byte, so a 64-bit length needs at most ten.
    unsigned char length[10];
    size_t lengthBytes = 0;
    // Low bits first, with the top bit set while more bytes follow: 300 becomes 0xAC 0x02. The
    // test sits inside the loop so that length 0 still writes one byte.
    for (size_t n = bytes.size(); ; n >>= 7) {
        length[lengthBytes++] = static_cast<unsigned char>((n & 0x7F) | (n >= 0x80 ? 0x80 : 0));
        if (n < 0x80)
            break;
    }
    const size_t need = lengthBytes + bytes.size();
    // A text is never split: if it does not fit, the rest of the last block stays unused. One
    // longer than BlockSize gets a block of exactly its size, which is then full.
    if (m_blocks.empty() || m_blocks.back().size - m_blocks.back().used < need) {
        Block block;
        block.size = need > BlockSize ? need : BlockSize;
        block.bytes = NewBigBlock(block.size);
        m_blocks.push_back(std::move(block));
    }
    Block& block = m_blocks.back();
    // Blocks count from 1 in the upper half, so no stored text gets 0, which Get reads as the
    // empty text. The first text of all gets 0x100000000.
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

void TextPool::Release(Ref ref)
{
    // The length bytes are left out here as in AddLong, so the counts balance. Release a ref once
    // only, or its size is subtracted twice; ref 0 changes nothing.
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

std::string ToUtf8(const wxString& text)
{
    std::string out;
    AppendUtf8(out, text, false);
    return out;
}

wxString FromUtf8(std::string_view bytes)
{
    // Enough room, since each wide character written uses up at least one byte.
    WideBuffer buffer(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* const end = p + bytes.size();
    wchar_t* w = buffer.data();
    while (p < end)
        *w++ = static_cast<wchar_t>(ReadUtf8Char(p, end));
    return wxString(buffer.data(), static_cast<size_t>(w - buffer.data()));
}

namespace {

bool IsUtf8(const char* bytes, size_t length, bool toolkitRange)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    const unsigned char* const end = p + length;
    while (p < end) {
        // Eight bytes at a time over ASCII: most texts are mostly ASCII.
        uint64_t eight;
        // The mask picks the top bit of each of the eight bytes; memcpy is used because p may be
        // unaligned.
        if (end - p >= 8 && (std::memcpy(&eight, p, 8), (eight & 0x8080808080808080ull) == 0)) {
            p += 8;
            continue;
        }
        if (*p < 0x80) {
            ++p;
            continue;
        }
        unsigned cp;
        if (!ReadUtf8Sequence(p, end, cp, toolkitRange))
            return false;
    }
    return true;
}

} // namespace

bool TextPool::IsStrictUtf8(const char* bytes, size_t length)
{
    return IsUtf8(bytes, length, false);
}

bool TextPool::IsToolkitUtf8(const char* bytes, size_t length)
{
    return IsUtf8(bytes, length, true);
}

void TextPool::AppendAsUtf8(std::string& out, std::string_view bytes, bool lineFeedAsSpace)
{
    const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* const end = begin + bytes.size();
    const unsigned char* copied = begin; // the bytes before it are in out already
    const unsigned char* p = begin;
    // Call it once p is past the replaced bytes, as copying resumes at p. For "ab\ncd" it appends
    // "ab" and a space, and "cd" follows at the end.
    const auto take = [&](const unsigned char* from, const char* instead) {
        out.append(reinterpret_cast<const char*>(copied), static_cast<size_t>(from - copied));
        out += instead;
        copied = p;
    };
    while (p < end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            ++p;
            if (b == '\n' && lineFeedAsSpace)
                take(p - 1, " ");
            continue;
        }
        unsigned cp;
        // A valid sequence is only stepped over and copied later with its run; a broken one
        // becomes U+FFFD.
        if (ReadUtf8Sequence(p, end, cp))
            continue;
        const unsigned char* const from = p;
        ReadUtf8Char(p, end);
        take(from, "\xEF\xBF\xBD");
    }
    // A text with nothing to replace is copied whole by this one append.
    out.append(reinterpret_cast<const char*>(copied), static_cast<size_t>(end - copied));
}
