#include "dictionary/core/FileBytes.h"

#include <wx/file.h>
#include <wx/log.h>

#include <algorithm>

bool ReadFileBytes(const wxString& path, std::string& bytes, uint64_t limit)
{
    constexpr size_t Chunk = size_t(1) << 20;
    bytes.clear();
    wxLogNull quiet;
    wxFile file;
    if (!file.Open(path, wxFile::read))
        return false;
    const wxFileOffset length = file.Length();
    if (length < 0)
        return false;
    const size_t wanted = size_t(std::min<uint64_t>(uint64_t(length), limit));
    bytes.resize(wanted);
    size_t done = 0;
    while (done < wanted) {
        const ssize_t got = file.Read(&bytes[done], std::min(Chunk, wanted - done));
        if (got == wxInvalidOffset)
            return false;
        if (got == 0)
            break;
        done += size_t(got);
    }
    bytes.resize(done);
    return true;
}
