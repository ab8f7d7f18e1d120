/*
 * Writes a ZIP archive with one entry into an output stream: ISA-L deflates the data, and minizip
 * writes the headers and takes the compressed bytes as they are. The constructor opens the archive
 * and its entry, OnSysWrite passes data through Deflate while keeping the CRC and sizes, and
 * Finish ends the deflate data and closes the entry with those totals. minizip reaches the stream
 * through the callbacks, which share one Target. Once m_ok is false it stays so, and further
 * writes are refused.
 */
#include "data/DeflatedZipStream.h"

#include <wx/datetime.h>

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>
#include <minizip/zip.h>

#include <algorithm>

struct DeflatedZipStream::Target
{
    wxOutputStream& out;
    wxFileOffset start; // where the archive begins in out
};

namespace {

// isal_zstream counts its input in 32 bits.
constexpr size_t MaxPiece = size_t(1) << 30;

DeflatedZipStream::Target& TargetOf(voidpf stream)
{
    return *static_cast<DeflatedZipStream::Target*>(stream);
}

voidpf ZCALLBACK OpenTarget(voidpf opaque, const void*, int)
{
    // The stream is already open, so the Target itself serves as the handle that the other
    // callbacks receive.
    return opaque;
}

uLong ZCALLBACK ReadNothing(voidpf, voidpf, void*, uLong)
{
    return 0;
}

uLong ZCALLBACK WriteTarget(voidpf, voidpf stream, const void* buffer, uLong size)
{
    wxOutputStream& out = TargetOf(stream).out;
    out.Write(buffer, size);
    // A count smaller than size is how minizip learns that a write failed.
    return out.IsOk() ? static_cast<uLong>(out.LastWrite()) : 0;
}

ZPOS64_T ZCALLBACK TellTarget(voidpf, voidpf stream)
{
    const DeflatedZipStream::Target& target = TargetOf(stream);
    const wxFileOffset at = target.out.TellO();
    // Offsets are relative to the archive: with start at 1000, position 1030 is reported as 30.
    return at == wxInvalidOffset ? ZPOS64_T(-1) : static_cast<ZPOS64_T>(at - target.start);
}

long ZCALLBACK SeekTarget(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    DeflatedZipStream::Target& target = TargetOf(stream);
    wxFileOffset to = static_cast<wxFileOffset>(offset);
    wxSeekMode mode = wxFromStart;
    // Only an offset from the beginning needs the shift: with start at 1000, offset 14 becomes
    // 1014.
    if (origin == ZLIB_FILEFUNC_SEEK_SET)
        to += target.start;
    else
        mode = origin == ZLIB_FILEFUNC_SEEK_CUR ? wxFromCurrent : wxFromEnd;
    return target.out.SeekO(to, mode) == wxInvalidOffset ? -1 : 0;
}

int ZCALLBACK CloseTarget(voidpf, voidpf)
{
    // The stream belongs to the caller and stays open after the archive is closed.
    return 0;
}

int ZCALLBACK TargetError(voidpf, voidpf stream)
{
    return TargetOf(stream).out.IsOk() ? 0 : 1;
}

} // namespace

DeflatedZipStream::DeflatedZipStream(wxOutputStream& target, const wxString& entryName, uint32_t dosTime,
                                     size_t bufferBytes)
    : m_target(new Target{target, 0}), m_stream(std::make_unique<isal_zstream>()),
      m_levelBuffer(new uint8_t[ISAL_DEF_LVL3_DEFAULT]), m_deflated(new uint8_t[std::max<size_t>(bufferBytes, 1)]),
      m_deflatedSize(std::max<size_t>(bufferBytes, 1))
{
    const std::string name = entryName.utf8_string();
    // minizip seeks back to the local header for the sizes.
    m_target->start = target.IsSeekable() ? target.TellO() : wxInvalidOffset;
    // A ZIP header holds the name's length in 16 bits.
    if (m_target->start == wxInvalidOffset || name.size() > 0xFFFF) {
        m_ok = false;
        return;
    }
    zlib_filefunc64_def io = {OpenTarget,  ReadNothing, WriteTarget,   TellTarget,
                              SeekTarget,  CloseTarget, TargetError,   m_target.get()};
    m_zip = zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &io);
    zip_fileinfo info = {};
    // A dosTime of 0 stands for the current time.
    info.dosDate = dosTime != 0 ? dosTime : static_cast<uLong>(wxDateTime::Now().GetAsDOS());
    // The entry is deflated here (raw); the level only sets the header's hint, none.
    m_ok = m_zip && zipOpenNewFileInZip2(m_zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                         Z_DEFAULT_COMPRESSION, 1) == ZIP_OK;
    // The init call resets the stream's fields, so level, buffer and format must be set after it.
    // IGZIP_DEFLATE gives raw deflate data without a gzip header, as a ZIP entry needs.
    isal_deflate_init(m_stream.get());
    m_stream->level = Level;
    m_stream->level_buf = m_levelBuffer.get();
    m_stream->level_buf_size = ISAL_DEF_LVL3_DEFAULT;
    m_stream->gzip_flag = IGZIP_DEFLATE;
}

DeflatedZipStream::~DeflatedZipStream()
{
    // Finish clears m_zip, so this closes only an archive that was not finished, and the result is
    // dropped.
    if (m_zip)
        zipClose(m_zip, nullptr);
}

size_t DeflatedZipStream::OnSysWrite(const void* buffer, size_t size)
{
    // Compared by subtraction because m_size + size could wrap; m_size itself stays within
    // MaxSize, since a write that would pass it is refused before being counted.
    if (m_ok && !m_finished && size > MaxSize - m_size) {
        m_tooLarge = true;
        m_ok = false;
    }
    if (m_finished || !m_ok) {
        m_lasterror = wxSTREAM_WRITE_ERROR;
        return 0;
    }
    const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
    // The CRC and m_size cover the data before compression, as the ZIP headers record them.
    m_crc = crc32_gzip_refl(m_crc, bytes, size);
    m_size += size;
    // A block of 1.5 GiB goes as 1 GiB and then 0.5 GiB, which keeps avail_in within its 32 bits.
    for (size_t at = 0; at < size && m_ok; at += MaxPiece)
        m_ok = Deflate(bytes + at, std::min(MaxPiece, size - at), false);
    if (!m_ok) {
        m_lasterror = wxSTREAM_WRITE_ERROR;
        return 0;
    }
    return size;
}

bool DeflatedZipStream::Deflate(const void* bytes, size_t size, bool last)
{
    static uint8_t nothing;
    // Finish passes no data, and this gives the deflater a valid address even then.
    m_stream->next_in = size > 0 ? static_cast<uint8_t*>(const_cast<void*>(bytes)) : &nothing;
    m_stream->avail_in = static_cast<uint32_t>(size);
    m_stream->end_of_stream = last ? 1 : 0;
    do {
        m_stream->next_out = m_deflated.get();
        m_stream->avail_out = static_cast<uint32_t>(std::min<size_t>(m_deflatedSize, MaxPiece));
        const uint32_t room = m_stream->avail_out;
        if (isal_deflate(m_stream.get()) != COMP_OK)
            return false;
        const uint32_t produced = room - m_stream->avail_out;
        m_compressedSize += produced;
        if (m_compressedSize > MaxSize) {
            m_tooLarge = true;
            return false;
        }
        // The deflater may take input and hold it back without output, so producing nothing is no
        // error.
        if (produced > 0 && zipWriteInFileInZip(m_zip, m_deflated.get(), produced) != ZIP_OK)
            return false;
    } while (m_stream->avail_in > 0 || (last && m_stream->internal_state.state != ZSTATE_END));
    return true;
}

bool DeflatedZipStream::Finish()
{
    // A repeated call returns the first call's result and closes nothing twice.
    if (m_finished)
        return m_ok;
    m_finished = true;
    m_ok = m_ok && Deflate(nullptr, 0, true);
    // minizip saw only compressed bytes, so the original size and CRC must be handed to it.
    m_ok = m_ok && zipCloseFileInZipRaw(m_zip, static_cast<uLong>(m_size), m_crc) == ZIP_OK;
    if (m_zip) {
        // zipClose stands first so that the archive is closed even when an earlier step failed.
        m_ok = zipClose(m_zip, nullptr) == ZIP_OK && m_ok;
        m_zip = nullptr;
    }
    m_ok = m_ok && m_target->out.IsOk();
    return m_ok;
}
