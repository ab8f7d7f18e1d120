#pragma once

#include <wx/stream.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct libdeflate_compressor;

// Writes a ZIP archive of one deflated entry into a stream: the bytes
// written here are the entry's content, and Finish adds the directory.
// libdeflate compresses whole buffers only, so the content is deflated in
// chunks of a few MB and the chunks are joined into the entry's one deflate
// stream: a big course is never held a second time as text. A stream that
// can seek gets the entry's sizes in its local header; one that cannot gets
// them after the data (a data descriptor).
class DeflatedZipStream : public wxOutputStream
{
public:
    static constexpr size_t DefaultChunkBytes = size_t(4) << 20;
    // The level chosen by measurement: within 11 % of zlib's level 6 in size,
    // at a sixth of its time on a big course.
    static constexpr int Level = 1;

    DeflatedZipStream(wxOutputStream& target, const wxString& entryName, size_t chunkBytes = DefaultChunkBytes);
    ~DeflatedZipStream() override;
    DeflatedZipStream(const DeflatedZipStream&) = delete;
    DeflatedZipStream& operator=(const DeflatedZipStream&) = delete;

    // Writes the last chunk and the directory; true when every write to the
    // target succeeded.
    bool Finish();

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override;

private:
    bool Put(const void* bytes, size_t size);
    bool PutHeader(uint32_t signature, bool central);
    void DeflateChunk(bool last);

    wxOutputStream& m_target;
    std::string m_name; // as UTF-8 in the archive
    uint32_t m_dosTime;
    bool m_seekable;
    wxFileOffset m_start = 0; // where the archive begins in the target
    libdeflate_compressor* m_compressor;
    std::vector<char> m_chunk;
    size_t m_filled = 0;
    std::vector<unsigned char> m_deflated;
    std::vector<unsigned char> m_window; // inflate's output while a chunk's end is looked for
    uint32_t m_crc = 0;
    uint64_t m_size = 0;
    uint64_t m_compressedSize = 0;
    uint64_t m_written = 0; // bytes given to the target
    bool m_ok = true;
    bool m_finished = false;
};
