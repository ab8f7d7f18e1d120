#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>

class wxInputStream;

// The article data of a StarDict dictionary, held in memory: the plain
// ".dict" bytes, or the ".dz" bytes decompressed once, in order (the
// decompressing stream cannot seek backwards, and articles need not lie in
// index order). Offsets and sizes count bytes of the uncompressed data.
class StarDictArticles
{
public:
    // The most article bytes held; articles beyond read as empty.
    static constexpr uint64_t DefaultLimit = uint64_t(4) << 30;

    explicit StarDictArticles(uint64_t limit = DefaultLimit) : m_limit(limit) {}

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

    // The article at offset: at most size bytes, only those that exist, and
    // ending before a 0 byte inside them.
    void Get(uint32_t offset, uint32_t size, const char*& text, size_t& length) const;

    size_t DataSize() const { return m_data.size(); }

private:
    bool Inflate(wxInputStream& stream, uint64_t expected);

    uint64_t m_limit;
    std::string m_data;
};
