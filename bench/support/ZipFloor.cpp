/*
 * Reads a ZIP entry through the toolkit, and packs and unpacks bytes with zlib in one call each,
 * from memory to memory.
 */
#include "bench/support/ZipFloor.h"

#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <zlib.h>

#include <memory>
#include <vector>

std::string EntryBytes(const wxString& path)
{
    wxFFileInputStream file(path, "rb");
    wxZipInputStream zip(file);
    std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry());
    std::string bytes;
    std::vector<char> block(1 << 20);
    // An archive without entries skips the loop and gives an empty string.
    while (entry && zip.Read(block.data(), block.size()).LastRead() > 0)
        bytes.append(block.data(), zip.LastRead());
    return bytes;
}

std::string Deflate(const std::string& in)
{
    z_stream z{};
    // Negative window bits leave out the zlib header and checksum, so Inflate must use them too.
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound covers the worst case, which lets a single Z_FINISH call complete; the string
    // is then cut to total_out.
    std::string out(deflateBound(&z, in.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

std::string Inflate(const std::string& in, size_t size)
{
    z_stream z{};
    inflateInit2(&z, -MAX_WBITS);
    // This buffer is all the room inflate gets: longer data stops at size, shorter data is trimmed
    // below.
    std::string out(size, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    inflate(&z, Z_FINISH);
    out.resize(z.total_out);
    inflateEnd(&z);
    return out;
}
