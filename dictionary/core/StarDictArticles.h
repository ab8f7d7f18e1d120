#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class wxFile;
class wxInputStream;

// The article data of a StarDict dictionary: a plain ".dict" file is read
// where the index points, one article at a time, so that a large file costs
// no memory of its size; ".dz" bytes are decompressed once, in order, and
// held (the decompressing stream cannot seek backwards, and articles need not
// lie in index order). Offsets and sizes count bytes of the uncompressed data.
class StarDictArticles
{
public:
    // The most article bytes held; articles beyond read as empty.
    static constexpr uint64_t DefaultLimit = uint64_t(4) << 30;

    explicit StarDictArticles(uint64_t limit = DefaultLimit);
    ~StarDictArticles();

    enum class Status { Read, NotOpened, Damaged };

    // Takes plain article bytes.
    void SetData(std::string bytes);
    // Decompresses gzip or zlib bytes; false unless the compressed data is
    // whole (its end found, the checksum right), up to the limit.
    bool SetCompressed(const std::string& bytes);
    // Reads a plain or a compressed article file. Damaged when a read fails
    // or the compressed data is not whole: the articles are then not to be
    // used, since a cut file would leave many words without translations.
    Status Open(const wxString& path, bool compressed);

    // The article at offset: at most size bytes (and at most MaxRead of a
    // plain file), only those that exist, and ending before a 0 byte inside
    // them. It stays valid until the next call.
    void Get(uint32_t offset, uint32_t size, const char*& text, size_t& length) const;

    size_t DataSize() const { return m_plain ? size_t(m_plainSize) : m_data.size(); }

    // The most bytes of one article read from a plain file: the import takes
    // no more of an article than this.
    static constexpr size_t MaxRead = (size_t(16) << 20) + 1;

private:
    bool Inflate(wxInputStream& stream, uint64_t expected);
    Status OpenPlain(const wxString& path);

    uint64_t m_limit;
    std::string m_data;
    // A plain file: read where Get asks, into a block of one article.
    std::unique_ptr<wxFile> m_file;
    uint64_t m_plainSize = 0;
    bool m_plain = false;
    mutable std::string m_block;
};
