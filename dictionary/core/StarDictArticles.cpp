#include "dictionary/core/StarDictArticles.h"

#include "dictionary/core/StarDictChunks.h"

#include <wx/file.h>
#include <wx/log.h>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr size_t Block = size_t(1) << 20;
// Of a compressed stream, at most this much is held while it is still being
// checked; beyond, the whole stream is checked first and then read again.
constexpr uint64_t HeldWhileChecking = uint64_t(64) << 20;

// Gives up to size bytes into buffer: 0 at the end, -1 when a read fails.
using Reader = std::function<long(unsigned char* buffer, size_t size)>;

// Inflates a gzip or zlib stream to its end, appending its first keep bytes
// to out. True when the stream ends with its checksum right within
// MaxInflated bytes; total is then the number of bytes it inflates to.
bool InflateStream(const Reader& read, uint64_t keep, std::string& out, uint64_t& total)
{
    z_stream z{};
    if (inflateInit2(&z, MAX_WBITS + 32) != Z_OK) // zlib or gzip, by the header
        return false;
    std::vector<unsigned char> in(Block);
    std::vector<unsigned char> chunk(size_t(1) << 18);
    total = 0;
    bool whole = false;
    while (true) {
        if (z.avail_in == 0) {
            const long got = read(in.data(), in.size());
            if (got <= 0)
                break; // cut short, or a read error
            z.next_in = in.data();
            z.avail_in = uInt(got);
        }
        z.next_out = chunk.data();
        z.avail_out = uInt(chunk.size());
        const int result = inflate(&z, Z_NO_FLUSH);
        const size_t produced = chunk.size() - z.avail_out;
        total += produced;
        if (out.size() < keep)
            out.append(reinterpret_cast<const char*>(chunk.data()),
                       size_t(std::min<uint64_t>(produced, keep - out.size())));
        // zlib reports the end only after the gzip trailer's checksum and
        // length matched.
        if (result == Z_STREAM_END) {
            whole = total <= StarDictArticles::MaxInflated;
            break;
        }
        if ((result != Z_OK && result != Z_BUF_ERROR) || total > StarDictArticles::MaxInflated)
            break;
    }
    inflateEnd(&z);
    return whole;
}

// The uncompressed size a gzip file gives in its last four bytes (modulo
// 4 GiB): a hint for reserving memory at once; 0 when there is none.
uint64_t SizeHint(wxFile& file)
{
    const wxFileOffset length = file.Length();
    unsigned char tail[4];
    if (length < 18 || file.Seek(length - 4) == wxInvalidOffset || file.Read(tail, 4) != 4)
        return 0;
    return uint64_t(tail[0]) | (uint64_t(tail[1]) << 8) | (uint64_t(tail[2]) << 16) | (uint64_t(tail[3]) << 24);
}

} // namespace

StarDictArticles::StarDictArticles(uint64_t limit) : m_limit(limit)
{
}

StarDictArticles::~StarDictArticles() = default;

void StarDictArticles::SetData(std::string bytes)
{
    m_source = Source::Memory;
    m_file.reset();
    m_chunks.reset();
    m_data = std::move(bytes);
    if (m_data.size() > m_limit)
        m_data.resize(size_t(m_limit));
}

bool StarDictArticles::SetCompressed(const std::string& bytes)
{
    SetData(std::string());
    size_t position = 0;
    const Reader read = [&](unsigned char* buffer, size_t size) {
        const size_t n = std::min(size, bytes.size() - position);
        std::memcpy(buffer, bytes.data() + position, n);
        position += n;
        return long(n);
    };
    uint64_t total = 0;
    const bool whole = InflateStream(read, m_limit, m_data, total);
    if (!whole)
        m_data.clear();
    return whole;
}

size_t StarDictArticles::DataSize() const
{
    switch (m_source) {
    case Source::Plain:
        return size_t(m_plainSize);
    case Source::Chunks:
        return size_t(std::min(m_chunks->Size(), m_limit));
    case Source::Memory:
        break;
    }
    return m_data.size();
}

StarDictArticles::Status StarDictArticles::Open(const wxString& path, bool compressed, uint64_t end)
{
    SetData(std::string());
    wxLogNull quiet; // the caller reports a failure with the path
    if (!wxFile::Access(path, wxFile::read))
        return Status::NotOpened;
    if (!compressed)
        return OpenPlain(path);
    auto chunks = std::make_unique<StarDictChunks>();
    if (chunks->Open(path)) {
        m_chunks = std::move(chunks);
        m_source = Source::Chunks;
        return Status::Read;
    }
    // Not a dictzip file, or one whose table does not fit it: a stream.
    return OpenStream(path, std::min(end, m_limit));
}

StarDictArticles::Status StarDictArticles::OpenStream(const wxString& path, uint64_t keep)
{
    wxFile file;
    if (!file.Open(path, wxFile::read))
        return Status::Damaged;
    const Reader read = [&file](unsigned char* buffer, size_t size) {
        const ssize_t got = file.Read(buffer, size);
        return got == wxInvalidOffset ? -1L : long(got);
    };
    uint64_t total = SizeHint(file);
    // A gzip trailer that gives more than the limit is refused at once: were
    // it wrong, zlib would refuse the stream at its end all the same.
    unsigned char magic[2] = {0, 0};
    if (total > MaxInflated && file.Seek(0) == 0 && file.Read(magic, 2) == 2 && magic[0] == 0x1f && magic[1] == 0x8b)
        return Status::Damaged;
    if (keep > HeldWhileChecking) {
        // A stream that inflates to gigabytes is refused without holding them.
        std::string none;
        if (file.Seek(0) != 0 || !InflateStream(read, 0, none, total))
            return Status::Damaged;
    }
    m_data.reserve(size_t(std::min({keep, total, MaxInflated})));
    if (file.Seek(0) != 0 || !InflateStream(read, keep, m_data, total)) {
        m_data = std::string();
        return Status::Damaged;
    }
    return Status::Read;
}

// The whole file is read once, in blocks, so that a file that cannot be read
// is found before the first word is added, as when it was held in memory.
StarDictArticles::Status StarDictArticles::OpenPlain(const wxString& path)
{
    auto file = std::make_unique<wxFile>();
    if (!file->Open(path, wxFile::read))
        return Status::Damaged;
    std::vector<char> block(Block);
    uint64_t total = 0;
    while (total < m_limit) {
        const size_t want = size_t(std::min<uint64_t>(block.size(), m_limit - total));
        const ssize_t got = file->Read(block.data(), want);
        if (got == wxInvalidOffset)
            return Status::Damaged;
        if (got == 0)
            break;
        total += uint64_t(got);
    }
    m_file = std::move(file);
    m_plainSize = total;
    m_source = Source::Plain;
    return Status::Read;
}

void StarDictArticles::Get(uint32_t offset, uint32_t size, const char*& text, size_t& length) const
{
    if (m_source == Source::Chunks) {
        length = 0;
        text = "";
        const uint64_t held = std::min(m_chunks->Size(), m_limit);
        if (offset < held)
            m_chunks->Read(offset, size_t(std::min<uint64_t>({uint64_t(size), held - offset, MaxRead})), text, length);
        if (const void* zero = std::memchr(text, 0, length))
            length = size_t(static_cast<const char*>(zero) - text);
        return;
    }
    if (m_source == Source::Plain) {
        length = 0;
        if (offset < m_plainSize) {
            const size_t want = size_t(std::min<uint64_t>({uint64_t(size), m_plainSize - offset, MaxRead}));
            m_block.resize(want);
            wxLogNull quiet; // a read that fails now gives an empty article
            if (m_file->Seek(offset) == wxFileOffset(offset)) {
                const ssize_t got = m_file->Read(&m_block[0], want);
                length = got == wxInvalidOffset ? 0 : size_t(got);
            }
        }
        text = m_block.data();
        if (const void* zero = std::memchr(text, 0, length))
            length = size_t(static_cast<const char*>(zero) - text);
        return;
    }
    if (offset >= m_data.size()) {
        text = m_data.data();
        length = 0;
        return;
    }
    text = m_data.data() + offset;
    length = std::min<size_t>(size, m_data.size() - offset);
    if (const void* zero = std::memchr(text, 0, length))
        length = size_t(static_cast<const char*>(zero) - text);
}
