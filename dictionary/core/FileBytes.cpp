/*
 * Loads a file, or its first bytes up to a limit, into a string or a plain buffer. Both overloads
 * run the same reading loop and differ in the room callback, which allocates once the size is
 * known and returns where to write. After the loop each one drops its bytes if the read failed.
 */
#include "dictionary/core/FileBytes.h"

#include <wx/file.h>
#include <wx/log.h>

#include <algorithm>

namespace {

// Reads at most limit bytes into the room that room(wanted) gives; done
// tells how many came.
template <typename Room> bool ReadInto(const wxString& path, uint64_t limit, Room room, size_t& done)
{
    constexpr size_t Chunk = size_t(1) << 20;
    done = 0;
    wxLogNull quiet;
    wxFile file;
    if (!file.Open(path, wxFile::read))
        return false;
    const wxFileOffset length = file.Length();
    if (length < 0)
        return false;
    const size_t wanted = size_t(std::min<uint64_t>(uint64_t(length), limit));
    char* const to = room(wanted);
    while (done < wanted) {
        const ssize_t got = file.Read(to + done, std::min(Chunk, wanted - done));
        if (got == wxInvalidOffset)
            return false;
        if (got == 0)
            break;
        done += size_t(got);
    }
    return true;
}

} // namespace

bool ReadFileBytes(const wxString& path, std::string& bytes, uint64_t limit)
{
    bytes.clear();
    size_t done = 0;
    const bool read = ReadInto(
        path, limit,
        [&](size_t wanted) {
            bytes.resize(wanted);
            return &bytes[0];
        },
        done);
    // A file that ended early leaves room unused: with 100 bytes wanted and 60 read, the string is
    // cut to 60.
    bytes.resize(read ? done : 0);
    return read;
}

bool ReadFileBytes(const wxString& path, std::unique_ptr<char[]>& bytes, size_t& size, uint64_t limit)
{
    bytes.reset();
    const bool read = ReadInto(
        path, limit,
        [&](size_t wanted) {
            bytes.reset(new char[wanted]);
            return bytes.get();
        },
        size);
    // Blocks read before a failure have already raised size, so it is reset along with the buffer.
    if (!read) {
        bytes.reset();
        size = 0;
    }
    return read;
}
