#include "data/TextPool.h"

#include "data/Utf8Text.h"
#include "data/WideBuffer.h"

#include <cstring>

namespace {

// Big enough to be backed by huge pages.
constexpr size_t BlockSize = size_t(4) << 20;

// Bytes of the sequence a lead byte opens, in the pool's form.
size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    if (lead < 0xF8)
        return 4;
    if (lead < 0xFC)
        return 5;
    if (lead < 0xFE)
        return 6;
    return 7;
}

} // namespace

TextPool::TextPool() = default;

TextPool::Ref TextPool::AddLong(std::string_view bytes)
{
    unsigned char length[10];
    size_t lengthBytes = 0;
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
    TextPool::AppendEncoded(text.wc_str(), text.length(), out);
    return out;
}

void TextPool::AppendEncoded(const wchar_t* p, size_t length, std::string& out)
{
    // Most texts are ASCII: their bytes are written in place, without a
    // check of the capacity at every character.
    const size_t start = out.size();
    out.resize(start + length);
    char* const ascii = &out[start];
    size_t i = 0;
    while (i < length && static_cast<uint32_t>(p[i]) < 0x80) {
        ascii[i] = static_cast<char>(p[i]);
        ++i;
    }
    out.resize(start + i);
    for (; i < length; ++i) {
        const auto cp = static_cast<uint32_t>(p[i]);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
            continue;
        }
        // Lead byte and number of continuation bytes.
        unsigned char lead;
        int more;
        if (cp < 0x800) {
            lead = static_cast<unsigned char>(0xC0 | (cp >> 6));
            more = 1;
        } else if (cp < 0x10000) {
            lead = static_cast<unsigned char>(0xE0 | (cp >> 12));
            more = 2;
        } else if (cp < 0x200000) {
            lead = static_cast<unsigned char>(0xF0 | (cp >> 18));
            more = 3;
        } else if (cp < 0x4000000) {
            lead = static_cast<unsigned char>(0xF8 | (cp >> 24));
            more = 4;
        } else if (cp < 0x80000000u) {
            lead = static_cast<unsigned char>(0xFC | (cp >> 30));
            more = 5;
        } else {
            lead = 0xFE;
            more = 6;
        }
        out += static_cast<char>(lead);
        for (int k = more - 1; k >= 0; --k)
            out += static_cast<char>(0x80 | ((cp >> (6 * k)) & 0x3F));
    }
}

wxString FromUtf8(std::string_view bytes)
{
    WideBuffer buffer(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* const end = p + bytes.size();
    wchar_t* w = buffer.data();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            *w++ = static_cast<wchar_t>(lead);
            ++p;
            continue;
        }
        const size_t length = SequenceLength(lead);
        if (static_cast<size_t>(end - p) < length)
            break; // only a damaged pool ends inside a sequence
        static const unsigned char leadMask[] = {0, 0, 0x1F, 0x0F, 0x07, 0x03, 0x01, 0x00};
        uint32_t cp = lead & leadMask[length];
        for (size_t k = 1; k < length; ++k)
            cp = (cp << 6) | (p[k] & 0x3F);
        *w++ = static_cast<wchar_t>(cp);
        p += length;
    }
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
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    size_t copied = 0; // bytes before this position are in out already
    size_t i = 0;
    while (i < size) {
        const unsigned char b = p[i];
        // Only a line feed and the leads of surrogates and of values beyond
        // U+10FFFF (0xED, 0xF4 and up) can need a change.
        if (b < 0xED && b != '\n') {
            i += b < 0x80 ? 1 : SequenceLength(b);
            continue;
        }
        if (b == '\n') {
            if (lineFeedAsSpace) {
                out.append(bytes.data() + copied, i - copied);
                out += ' ';
                copied = i + 1;
            }
            ++i;
            continue;
        }
        const size_t length = SequenceLength(b);
        bool valid = true;
        if (b == 0xED)
            valid = i + 1 < size && p[i + 1] < 0xA0; // not a surrogate
        else if (b == 0xF4)
            valid = i + 1 < size && p[i + 1] < 0x90; // not beyond U+10FFFF
        else if (b > 0xF4)
            valid = false;
        if (!valid) {
            out.append(bytes.data() + copied, i - copied);
            out += "\xEF\xBF\xBD";
            copied = i + length < size ? i + length : size;
        }
        i += length;
    }
    out.append(bytes.data() + copied, (i < size ? i : size) - copied);
}
