#include "data/DeflatedZipStream.h"

#include <wx/datetime.h>

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t LocalHeader = 0x04034b50;
constexpr uint32_t CentralHeader = 0x02014b50;
constexpr uint32_t EndRecord = 0x06054b50;
constexpr uint32_t DataDescriptor = 0x08074b50;
constexpr uint16_t Version = 20; // deflate, as every reader knows it
constexpr uint16_t SizesAfterData = 0x0008;
constexpr uint16_t Deflated = 8;
// The sizes in the headers have 32 bits; the course reader takes far less.
constexpr uint64_t MaxSize = 0xFFFFFFFFu;

void Append16(std::string& out, uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Append32(std::string& out, uint32_t value)
{
    Append16(out, value & 0xFFFF);
    Append16(out, value >> 16);
}

// Makes a complete deflate stream joinable to one that follows: the final
// flag of its last block is cleared and an empty stored block brings it to a
// byte boundary, as a full flush of zlib ends. Where the last block begins
// and where the stream ends to the bit is known only by decoding it, which
// zlib does block by block. False when the stream does not decode.
bool MakeJoinable(std::vector<unsigned char>& stream, size_t& size, std::vector<unsigned char>& window)
{
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return false;
    z.next_in = stream.data();
    z.avail_in = static_cast<uInt>(size);
    uint64_t lastHeader = 0; // the first block begins at the first bit
    uint64_t end = 0;
    bool found = false;
    for (;;) {
        z.next_out = window.data();
        z.avail_out = static_cast<uInt>(window.size());
        const int result = inflate(&z, Z_BLOCK);
        if (result != Z_OK)
            break; // the stream cannot end before its last block has been seen
        if (z.data_type & 128) { // at a block boundary
            const uint64_t at = static_cast<uint64_t>(z.next_in - stream.data()) * 8 - (z.data_type & 7);
            if (z.data_type & 64) { // after the last block
                end = at;
                found = true;
                break;
            }
            lastHeader = at;
        }
    }
    inflateEnd(&z);
    if (!found)
        return false;
    stream[lastHeader / 8] &= static_cast<unsigned char>(~(1u << (lastHeader % 8)));
    size = static_cast<size_t>((end + 7) / 8);
    const unsigned used = static_cast<unsigned>(end % 8);
    if (used != 0)
        stream[size - 1] &= static_cast<unsigned char>((1u << used) - 1);
    // A stored block's three header bits, where the last byte has no room left for them.
    if (used == 0 || used > 5)
        stream[size++] = 0;
    static const unsigned char emptyStored[] = {0x00, 0x00, 0xFF, 0xFF};
    std::memcpy(stream.data() + size, emptyStored, sizeof emptyStored);
    size += sizeof emptyStored;
    return true;
}

} // namespace

DeflatedZipStream::DeflatedZipStream(wxOutputStream& target, const wxString& entryName, size_t chunkBytes)
    : m_target(target), m_name(entryName.utf8_string()),
      m_dosTime(static_cast<uint32_t>(wxDateTime::Now().GetAsDOS())), m_seekable(target.IsSeekable()),
      m_compressor(libdeflate_alloc_compressor(Level)), m_chunk(std::max<size_t>(chunkBytes, 1))
{
    if (!m_compressor) {
        m_ok = false;
        return;
    }
    // Room for the joint: a byte and an empty stored block.
    m_deflated.resize(libdeflate_deflate_compress_bound(m_compressor, m_chunk.size()) + 8);
    m_window.resize(size_t(1) << 16);
    m_crc = static_cast<uint32_t>(libdeflate_crc32(0, nullptr, 0));
    if (m_seekable) {
        m_start = m_target.TellO();
        if (m_start == wxInvalidOffset)
            m_ok = false;
    }
    m_ok = m_ok && PutHeader(LocalHeader, false);
}

DeflatedZipStream::~DeflatedZipStream()
{
    libdeflate_free_compressor(m_compressor);
}

size_t DeflatedZipStream::OnSysWrite(const void* buffer, size_t size)
{
    if (m_finished) {
        m_lasterror = wxSTREAM_WRITE_ERROR;
        return 0;
    }
    const char* bytes = static_cast<const char*>(buffer);
    size_t left = size;
    while (left > 0 && m_ok) {
        // A full chunk is deflated once more bytes come, so that the last
        // chunk is the one Finish deflates.
        if (m_filled == m_chunk.size())
            DeflateChunk(false);
        const size_t taken = std::min(left, m_chunk.size() - m_filled);
        std::memcpy(m_chunk.data() + m_filled, bytes, taken);
        m_filled += taken;
        bytes += taken;
        left -= taken;
    }
    if (!m_ok) {
        m_lasterror = wxSTREAM_WRITE_ERROR;
        return 0;
    }
    return size;
}

void DeflatedZipStream::DeflateChunk(bool last)
{
    m_crc = static_cast<uint32_t>(libdeflate_crc32(m_crc, m_chunk.data(), m_filled));
    m_size += m_filled;
    size_t size = libdeflate_deflate_compress(m_compressor, m_chunk.data(), m_filled, m_deflated.data(),
                                              m_deflated.size() - 8);
    m_filled = 0;
    if (size == 0 || (!last && !MakeJoinable(m_deflated, size, m_window))) {
        m_ok = false;
        return;
    }
    m_compressedSize += size;
    m_ok = Put(m_deflated.data(), size);
}

bool DeflatedZipStream::Put(const void* bytes, size_t size)
{
    m_target.Write(bytes, size);
    m_written += size;
    return m_target.LastWrite() == size && m_target.IsOk();
}

bool DeflatedZipStream::PutHeader(uint32_t signature, bool central)
{
    const bool known = central || m_seekable;
    std::string header;
    Append32(header, signature);
    if (central)
        Append16(header, Version); // made by, on MS-DOS as the toolkit says
    Append16(header, Version);
    Append16(header, m_seekable ? 0 : SizesAfterData);
    Append16(header, Deflated);
    Append32(header, m_dosTime);
    Append32(header, known ? m_crc : 0);
    Append32(header, known ? static_cast<uint32_t>(m_compressedSize) : 0);
    Append32(header, known ? static_cast<uint32_t>(m_size) : 0);
    Append16(header, static_cast<uint32_t>(m_name.size()));
    Append16(header, 0); // extra field
    if (central) {
        Append16(header, 0); // comment
        Append16(header, 0); // disk
        Append16(header, 0); // internal attributes
        Append32(header, 0); // external attributes
        Append32(header, 0); // the local header's offset: the archive's first bytes
    }
    header += m_name;
    return Put(header.data(), header.size());
}

bool DeflatedZipStream::Finish()
{
    if (m_finished)
        return m_ok;
    m_finished = true;
    if (m_ok)
        DeflateChunk(true);
    m_ok = m_ok && m_size <= MaxSize && m_compressedSize <= MaxSize && m_name.size() <= 0xFFFF;
    if (!m_ok)
        return false;
    if (m_seekable) {
        // The local header's checksum and sizes, now that they are known.
        std::string sizes;
        Append32(sizes, m_crc);
        Append32(sizes, static_cast<uint32_t>(m_compressedSize));
        Append32(sizes, static_cast<uint32_t>(m_size));
        const wxFileOffset end = m_start + static_cast<wxFileOffset>(m_written);
        if (m_target.SeekO(m_start + 14) != m_start + 14)
            return m_ok = false;
        m_target.Write(sizes.data(), sizes.size());
        if (m_target.LastWrite() != sizes.size() || !m_target.IsOk() || m_target.SeekO(end) != end)
            return m_ok = false;
    } else {
        std::string descriptor;
        Append32(descriptor, DataDescriptor);
        Append32(descriptor, m_crc);
        Append32(descriptor, static_cast<uint32_t>(m_compressedSize));
        Append32(descriptor, static_cast<uint32_t>(m_size));
        m_ok = Put(descriptor.data(), descriptor.size());
    }
    const uint64_t directory = m_written;
    m_ok = m_ok && PutHeader(CentralHeader, true);
    const uint64_t directorySize = m_written - directory;
    std::string end;
    Append32(end, EndRecord);
    Append16(end, 0); // this disk
    Append16(end, 0); // the directory's disk
    Append16(end, 1); // entries on this disk
    Append16(end, 1); // entries
    Append32(end, static_cast<uint32_t>(directorySize));
    Append32(end, static_cast<uint32_t>(directory));
    Append16(end, 0); // comment
    m_ok = m_ok && directory <= MaxSize && Put(end.data(), end.size());
    return m_ok;
}
