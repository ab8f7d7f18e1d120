#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class wxFile;

// The article data of a dictzip file: a gzip file whose header holds the
// random-access field "RA" (the chunk length and each chunk's compressed
// size). Every chunk is deflated with a full flush, so it inflates alone from
// its offset: an article is inflated from its own chunks, never the whole
// file. A few recent chunks are kept, since articles are read in index order
// rather than in file order. When they are read so far out of file order that
// the chunks inflated come to four times the data and 64 MiB more, the cache
// grows to keep every chunk it inflates (up to 1 GiB of them), so that a
// shuffled file costs bounded time.
class StarDictChunks
{
public:
    StarDictChunks();
    ~StarDictChunks();

    // Reads the field and inflates every chunk once, keeping nothing: true
    // when each chunk inflates alone to its length and together they match
    // the checksum and size of the gzip trailer. False when the file has no
    // such field, the field does not describe the file, or the data is
    // damaged; a gzip stream may still be read from it as a whole.
    bool Open(const wxString& path);

    // Bytes of uncompressed data.
    uint64_t Size() const { return m_size; }

    // At most length bytes from offset, only those that exist: text stays
    // valid until the next call. A chunk that no longer inflates (the file
    // changed since it was opened) ends the bytes.
    void Read(uint64_t offset, size_t length, const char*& text, size_t& got);

    // Bytes inflated by reads since the file was opened.
    uint64_t Inflated() const { return m_inflated; }

    // Chunks kept inflated while the reads come in about file order.
    static constexpr size_t CachedChunks = 16;
    // The most inflated data kept when they do not.
    static constexpr uint64_t MaxCached = uint64_t(1) << 30;

private:
    static constexpr uint32_t NoChunk = UINT32_MAX;
    struct Cached
    {
        uint32_t chunk = NoChunk;
        size_t length = 0;
        char* bytes = nullptr; // in m_store
    };

    bool ReadTable(uint64_t fileLength);
    // Inflates one chunk into out (room for one byte more than a chunk);
    // gives its length or -1.
    long Inflate(uint32_t chunk, char* out);
    const Cached* Chunk(uint32_t chunk);

    std::unique_ptr<wxFile> m_file;
    struct Inflater;
    std::unique_ptr<Inflater> m_inflater;
    uint32_t m_chunkLength = 0;
    std::vector<uint32_t> m_sizes;
    std::vector<uint64_t> m_offsets; // of each chunk in the file
    uint32_t m_trailerCrc = 0;
    uint32_t m_trailerSize = 0;
    uint64_t m_size = 0;
    std::vector<unsigned char> m_compressed;
    std::vector<Cached> m_cache;
    size_t m_capacity = CachedChunks;
    // One block for every slot (room for one byte more than a chunk each),
    // so that its memory goes back to the system with it; not touched
    // before a slot is used.
    std::unique_ptr<char[]> m_store;
    // Where each chunk is in the cache, or -1; the slot to give up next.
    std::vector<int32_t> m_slotOf;
    size_t m_nextSlot = 0;
    std::vector<char> m_block;
    uint64_t m_inflated = 0;
};
