#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class StarDictChunks;
class wxFile;

// The article data of a StarDict dictionary: a plain ".dict" file is read
// where the index points, one article at a time, so that a large file costs
// no memory of its size. A ".dz" that is a dictzip file is read the same way,
// chunk by chunk (StarDictChunks); any other ".dz" is a gzip stream that
// cannot seek, so it is inflated once, in order, and held only as far as the
// index points. Offsets and sizes count bytes of the uncompressed data.
class StarDictArticles
{
public:
    // The most article bytes held; articles beyond read as empty.
    static constexpr uint64_t DefaultLimit = uint64_t(4) << 30;
    // The most bytes a compressed stream (not a dictzip file) may inflate
    // to: a larger one is refused as damaged, so that a small file cannot
    // take minutes and gigabytes.
    static constexpr uint64_t MaxInflated = uint64_t(1) << 30;

    explicit StarDictArticles(uint64_t limit = DefaultLimit);
    ~StarDictArticles();

    enum class Status { Read, NotOpened, Damaged };

    // Takes plain article bytes.
    void SetData(std::string bytes);
    // Decompresses gzip or zlib bytes; false unless the compressed data is
    // whole (its end found, the checksum right) within MaxInflated. Bytes
    // past the limit are checked but not held.
    bool SetCompressed(const std::string& bytes);
    // Reads a plain or a compressed article file; end is where the last
    // article the index points to ends, as far as a compressed stream is
    // held. Damaged when a read fails or the compressed data is not whole:
    // the articles are then not to be used, since a cut file would leave many
    // words without translations.
    Status Open(const wxString& path, bool compressed, uint64_t end = UINT64_MAX);

    // The article at offset: at most size bytes (and at most MaxRead of a
    // file read in place), only those that exist, and ending before a 0 byte
    // inside them. It stays valid until the next call.
    void Get(uint32_t offset, uint32_t size, const char*& text, size_t& length) const;

    size_t DataSize() const;

    // The most bytes of one article read from a file in place: the import
    // takes no more of an article than this.
    static constexpr size_t MaxRead = (size_t(16) << 20) + 1;

private:
    enum class Source { Memory, Plain, Chunks };

    Status OpenPlain(const wxString& path);
    Status OpenStream(const wxString& path, uint64_t keep);

    uint64_t m_limit;
    Source m_source = Source::Memory;
    std::string m_data;
    // A plain file: read where Get asks, into a block of one article.
    std::unique_ptr<wxFile> m_file;
    uint64_t m_plainSize = 0;
    mutable std::string m_block;
    std::unique_ptr<StarDictChunks> m_chunks;
};
