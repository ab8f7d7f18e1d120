#include "dictionary/core/StarDictArticles.h"

#include "dictionary/core/FileBytes.h"

#include <wx/file.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zstream.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr size_t Chunk = size_t(1) << 20;
constexpr size_t FirstChunk = size_t(1) << 14;

// The largest size deflate can expand a byte to, to keep a damaged size
// field from reserving absurd amounts of memory.
constexpr uint64_t MaxRatio = 1032;

} // namespace

StarDictArticles::StarDictArticles(uint64_t limit) : m_limit(limit)
{
}

StarDictArticles::~StarDictArticles() = default;

void StarDictArticles::SetData(std::string bytes)
{
    m_plain = false;
    m_file.reset();
    m_data = std::move(bytes);
    if (m_data.size() > m_limit)
        m_data.resize(size_t(m_limit));
}

bool StarDictArticles::SetCompressed(const std::string& bytes)
{
    wxMemoryInputStream memory(bytes.data(), bytes.size());
    wxZlibInputStream stream(memory, wxZLIB_AUTO);
    return Inflate(stream, 0);
}

StarDictArticles::Status StarDictArticles::Open(const wxString& path, bool compressed)
{
    m_data.clear();
    m_plain = false;
    m_file.reset();
    wxLogNull quiet; // the caller reports a failure with the path
    if (!compressed)
        return OpenPlain(path);

    // A gzip file ends with the uncompressed size (modulo 4 GiB): a hint for
    // reserving the memory at once rather than growing into it.
    uint64_t expected = 0;
    {
        wxFile file;
        if (!file.Open(path, wxFile::read))
            return Status::NotOpened;
        const wxFileOffset length = file.Length();
        unsigned char tail[4];
        if (length >= 18 && file.Seek(length - 4) != wxInvalidOffset && file.Read(tail, 4) == 4) {
            expected = uint64_t(tail[0]) | (uint64_t(tail[1]) << 8) | (uint64_t(tail[2]) << 16) |
                       (uint64_t(tail[3]) << 24);
            expected = std::min(expected, uint64_t(length) * MaxRatio);
        }
        if (length == 0)
            return Status::Damaged;
    }
    auto* file = new wxFileInputStream(path);
    if (!file->IsOk()) {
        delete file;
        return Status::NotOpened;
    }
    wxZlibInputStream stream(file, wxZLIB_AUTO); // owns the file stream
    return Inflate(stream, expected) ? Status::Read : Status::Damaged;
}

// The whole file is read once, in blocks, so that a file that cannot be read
// is found before the first word is added, as when it was held in memory.
StarDictArticles::Status StarDictArticles::OpenPlain(const wxString& path)
{
    if (!wxFile::Access(path, wxFile::read))
        return Status::NotOpened;
    auto file = std::make_unique<wxFile>();
    if (!file->Open(path, wxFile::read))
        return Status::Damaged;
    std::vector<char> block(Chunk);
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
    m_plain = true;
    return Status::Read;
}

bool StarDictArticles::Inflate(wxInputStream& stream, uint64_t expected)
{
    wxLogNull quiet; // the caller reports a damaged stream with the path
    m_data.clear();
    if (expected)
        m_data.reserve(size_t(std::min(expected, m_limit)));
    bool whole = false;
    while (m_data.size() < m_limit) {
        const size_t before = m_data.size();
        // Small reads first, so that a small article file costs little.
        const size_t step = std::min(Chunk, std::max(FirstChunk, before));
        const size_t want = size_t(std::min<uint64_t>(step, m_limit - before));
        m_data.resize(before + want);
        stream.Read(&m_data[before], want);
        const size_t got = stream.LastRead();
        m_data.resize(before + got);
        // zlib reports the end only after the gzip trailer's checksum and
        // length matched; a cut or corrupted file ends in a read error.
        if (stream.GetLastError() == wxSTREAM_EOF) {
            whole = true;
            break;
        }
        if (got == 0 || !stream.IsOk())
            break;
    }
    if (m_data.capacity() > m_data.size() + m_data.size() / 4 + Chunk)
        m_data.shrink_to_fit();
    return whole || m_data.size() >= m_limit;
}

void StarDictArticles::Get(uint32_t offset, uint32_t size, const char*& text, size_t& length) const
{
    if (m_plain) {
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
