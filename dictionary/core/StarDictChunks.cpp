#include "dictionary/core/StarDictChunks.h"

#include <wx/file.h>
#include <wx/log.h>

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {

// The gzip header's extra field holds at most this many bytes; file names
// and comments after it are allowed this much more.
constexpr size_t MaxHeader = size_t(1) << 18;

unsigned Little16(const unsigned char* p)
{
    return unsigned(p[0]) | (unsigned(p[1]) << 8);
}

uint32_t Little32(const unsigned char* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// Where a zero-terminated text that starts at pos ends, past its 0 byte; 0
// when it does not end within size.
size_t SkipText(const unsigned char* b, size_t pos, size_t size)
{
    while (pos < size && b[pos] != 0)
        ++pos;
    return pos < size ? pos + 1 : 0;
}

} // namespace

// Raw deflate (no header of its own): each chunk is inflated from a reset.
struct StarDictChunks::Inflater
{
    z_stream z{};
    bool ok = false;
    Inflater() { ok = inflateInit2(&z, -MAX_WBITS) == Z_OK; }
    ~Inflater()
    {
        if (ok)
            inflateEnd(&z);
    }
};

StarDictChunks::StarDictChunks() = default;

StarDictChunks::~StarDictChunks() = default;

bool StarDictChunks::Open(const wxString& path)
{
    wxLogNull quiet; // the caller reports a failure with the path
    m_file = std::make_unique<wxFile>();
    m_inflater = std::make_unique<Inflater>();
    m_size = 0;
    m_cache.clear();
    m_store.reset();
    m_capacity = CachedChunks;
    m_nextSlot = 0;
    m_inflated = 0;
    bool ok = m_inflater->ok && m_file->Open(path, wxFile::read);
    const wxFileOffset length = ok ? m_file->Length() : wxInvalidOffset;
    ok = ok && length > 0 && ReadTable(uint64_t(length));
    if (ok) {
        // The whole data once, keeping nothing: a damaged file is found
        // before the first word is added.
        std::vector<char> scratch(size_t(m_chunkLength) + 1);
        uLong crc = crc32(0, Z_NULL, 0);
        uint64_t total = 0;
        for (uint32_t chunk = 0; ok && chunk < m_sizes.size(); ++chunk) {
            const long got = Inflate(chunk, scratch.data());
            ok = got >= 0;
            if (ok) {
                crc = crc32(crc, reinterpret_cast<const Bytef*>(scratch.data()), uInt(got));
                total += uint64_t(got);
            }
        }
        ok = ok && uint32_t(crc) == m_trailerCrc && uint32_t(total) == m_trailerSize;
        m_size = total;
    }
    if (!ok) {
        m_file.reset();
        m_size = 0;
        return false;
    }
    m_slotOf.assign(m_sizes.size(), -1);
    return true;
}

bool StarDictChunks::ReadTable(uint64_t fileLength)
{
    std::vector<unsigned char> head(size_t(std::min<uint64_t>(fileLength, MaxHeader)));
    if (m_file->Read(head.data(), head.size()) != ssize_t(head.size()))
        return false;
    const unsigned char* b = head.data();
    const size_t size = head.size();
    // ID1, ID2, deflate, flags without reserved bits, and the extra field.
    if (size < 12 || b[0] != 0x1f || b[1] != 0x8b || b[2] != 8 || (b[3] & 0xe0) || !(b[3] & 4))
        return false;
    const size_t extraEnd = 12 + Little16(b + 10);
    if (extraEnd > size)
        return false;
    bool found = false;
    for (size_t pos = 12; pos + 4 <= extraEnd && !found;) {
        const size_t fieldLength = Little16(b + pos + 2);
        const size_t data = pos + 4;
        if (data + fieldLength > extraEnd)
            return false;
        if (b[pos] == 'R' && b[pos + 1] == 'A') {
            // Version 1, chunk length, chunk count, then each chunk's size.
            if (fieldLength < 6 || Little16(b + data) != 1)
                return false;
            m_chunkLength = Little16(b + data + 2);
            const size_t count = Little16(b + data + 4);
            if (m_chunkLength == 0 || count == 0 || fieldLength != 6 + 2 * count)
                return false;
            m_sizes.resize(count);
            for (size_t i = 0; i < count; ++i)
                m_sizes[i] = Little16(b + data + 6 + 2 * i);
            found = true;
        }
        pos = data + fieldLength;
    }
    if (!found)
        return false;
    size_t headerEnd = extraEnd;
    if (b[3] & 8)
        headerEnd = SkipText(b, headerEnd, size); // file name
    if (headerEnd && (b[3] & 16))
        headerEnd = SkipText(b, headerEnd, size); // comment
    if (headerEnd && (b[3] & 2))
        headerEnd += 2; // header checksum
    if (headerEnd == 0)
        return false;

    m_offsets.resize(m_sizes.size());
    uint64_t offset = headerEnd;
    for (size_t i = 0; i < m_sizes.size(); ++i) {
        m_offsets[i] = offset;
        offset += m_sizes[i];
    }
    // The chunks end where the deflate data does, or just before its final
    // empty block (dictzip counts that in no chunk); the trailer follows.
    if (offset + 8 > fileLength || fileLength - offset - 8 > 16)
        return false;
    unsigned char trailer[8];
    if (m_file->Seek(wxFileOffset(fileLength - 8)) == wxInvalidOffset || m_file->Read(trailer, 8) != 8)
        return false;
    m_trailerCrc = Little32(trailer);
    m_trailerSize = Little32(trailer + 4);
    m_compressed.resize(*std::max_element(m_sizes.begin(), m_sizes.end()));
    return true;
}

long StarDictChunks::Inflate(uint32_t chunk, char* out)
{
    const uint32_t size = m_sizes[chunk];
    if (m_file->Seek(wxFileOffset(m_offsets[chunk])) != wxFileOffset(m_offsets[chunk]) ||
        m_file->Read(m_compressed.data(), size) != ssize_t(size))
        return -1;
    z_stream& z = m_inflater->z;
    if (inflateReset(&z) != Z_OK)
        return -1;
    z.next_in = m_compressed.data();
    z.avail_in = size;
    z.next_out = reinterpret_cast<Bytef*>(out);
    z.avail_out = m_chunkLength + 1;
    const int result = inflate(&z, Z_SYNC_FLUSH);
    const size_t got = m_chunkLength + 1 - z.avail_out;
    const bool last = chunk + 1 == m_sizes.size();
    // Every chunk but the last fills its length exactly and does not end the
    // stream; the room for one byte more shows a chunk that runs over.
    if ((result != Z_OK && result != Z_BUF_ERROR && result != Z_STREAM_END) || z.avail_in != 0 ||
        got > m_chunkLength || (!last && (got != m_chunkLength || result == Z_STREAM_END)))
        return -1;
    return long(got);
}

const StarDictChunks::Cached* StarDictChunks::Chunk(uint32_t chunk)
{
    if (m_slotOf[chunk] >= 0)
        return &m_cache[size_t(m_slotOf[chunk])];
    // Read far out of file order, the chunks would be inflated again and
    // again: from then on each is kept.
    const size_t stride = size_t(m_chunkLength) + 1;
    size_t capacity = m_capacity;
    if (capacity == CachedChunks && m_inflated > 4 * m_size + (uint64_t(64) << 20))
        capacity = std::max<size_t>(CachedChunks, size_t(std::min<uint64_t>(m_sizes.size(), MaxCached / m_chunkLength)));
    if (!m_store || capacity != m_capacity) {
        std::unique_ptr<char[]> store(new char[capacity * stride]);
        if (m_store)
            std::memcpy(store.get(), m_store.get(), m_cache.size() * stride);
        m_store = std::move(store);
        m_capacity = capacity;
        for (size_t i = 0; i < m_cache.size(); ++i)
            m_cache[i].bytes = m_store.get() + i * stride;
    }
    size_t slot = m_cache.size();
    if (slot < m_capacity) {
        m_cache.emplace_back();
        m_cache.back().bytes = m_store.get() + slot * stride;
    } else {
        // The cache is full: the slot filled longest ago.
        slot = m_nextSlot;
        m_nextSlot = (m_nextSlot + 1) % m_cache.size();
        if (m_cache[slot].chunk != NoChunk)
            m_slotOf[m_cache[slot].chunk] = -1;
    }
    Cached& c = m_cache[slot];
    c.chunk = NoChunk;
    const long got = Inflate(chunk, c.bytes);
    if (got < 0)
        return nullptr;
    m_inflated += uint64_t(got);
    c.chunk = chunk;
    c.length = size_t(got);
    m_slotOf[chunk] = int32_t(slot);
    return &c;
}

void StarDictChunks::Read(uint64_t offset, size_t length, const char*& text, size_t& got)
{
    text = "";
    got = 0;
    if (!m_file || offset >= m_size || length == 0)
        return;
    wxLogNull quiet; // a read that fails now gives a shorter article
    const uint64_t end = offset + std::min<uint64_t>(length, m_size - offset);
    const uint32_t first = uint32_t(offset / m_chunkLength);
    const uint32_t last = uint32_t((end - 1) / m_chunkLength);
    if (first == last) {
        // Within one chunk: no copy.
        const Cached* c = Chunk(first);
        const size_t from = size_t(offset - uint64_t(first) * m_chunkLength);
        if (c && c->length > from) {
            text = c->bytes + from;
            got = std::min<size_t>(size_t(end - offset), c->length - from);
        }
        return;
    }
    m_block.clear();
    for (uint32_t k = first; k <= last; ++k) {
        const Cached* c = Chunk(k);
        if (!c)
            break;
        const uint64_t start = uint64_t(k) * m_chunkLength;
        const size_t from = k == first ? size_t(offset - start) : 0;
        const size_t to = std::min<size_t>(c->length, size_t(end - start));
        if (to > from)
            m_block.insert(m_block.end(), c->bytes + from, c->bytes + to);
        if (c->length < m_chunkLength)
            break;
    }
    if (!m_block.empty())
        text = m_block.data();
    got = m_block.size();
}
