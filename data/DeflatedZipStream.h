#pragma once

#include <wx/stream.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <memory>

struct isal_zstream;

// Writes a ZIP archive of one deflated entry into a stream that can seek:
// the bytes written here are the entry's content, deflated as they come by
// ISA-L's streaming deflate, and minizip writes the archive around them, so
// a big course is never held a second time. Finish adds the directory.
class DeflatedZipStream : public wxOutputStream
{
public:
    // The deflated bytes gathered before they go to the archive.
    static constexpr size_t DefaultBufferBytes = size_t(1) << 18;
    // The level chosen by measurement: within 11 % of zlib's level 6 in size,
    // at a fifth of its time on a big course (level 1 is 18 % larger).
    static constexpr int Level = 3;
    // The archive's sizes have 32 bits, and the largest value means "see ZIP64".
    static constexpr uint64_t MaxSize = 0xFFFFFFFEu;

    // dosTime stamps the entry; 0 stands for the time of writing.
    DeflatedZipStream(wxOutputStream& target, const wxString& entryName, uint32_t dosTime = 0,
                      size_t bufferBytes = DefaultBufferBytes);
    ~DeflatedZipStream() override;
    DeflatedZipStream(const DeflatedZipStream&) = delete;
    DeflatedZipStream& operator=(const DeflatedZipStream&) = delete;

    // Deflates the rest and writes the directory; true when every write to
    // the target succeeded.
    bool Finish();
    // Whether the content grew past what the archive can hold.
    bool TooLarge() const { return m_tooLarge; }

    struct Target; // what minizip writes into

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override;

private:
    bool Deflate(const void* bytes, size_t size, bool last);

    std::unique_ptr<Target> m_target;
    void* m_zip = nullptr; // minizip's zipFile
    std::unique_ptr<isal_zstream> m_stream;
    // Not zero-filled: a small course's save pays for no more than it uses.
    std::unique_ptr<uint8_t[]> m_levelBuffer;
    std::unique_ptr<uint8_t[]> m_deflated;
    size_t m_deflatedSize;
    uint32_t m_crc = 0;
    uint64_t m_size = 0;
    uint64_t m_compressedSize = 0;
    bool m_ok = true;
    bool m_finished = false;
    bool m_tooLarge = false;
};
