#include "data/ZipLineReader.h"

#include "data/LineSplitter.h"
#include "data/ReadAhead.h"

#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <memory>

namespace {

constexpr size_t BlockSize = 256 * 1024;

} // namespace

bool ZipLineReader::Read(wxInputStream& archive, LineSplitter& lines)
{
    wxLogNull quiet;
    if (!archive.IsOk())
        return false;
    wxZipInputStream zip(archive);
    std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry());
    if (!entry || !zip.OpenEntry(*entry))
        return false;
    {
        // Inflating on a thread of its own, while the lines are read here.
        bool stopped = false;
        ReadAhead ahead(
            [&](char* buffer, size_t size) -> size_t {
                wxLogNull quietHere; // logging is switched off per thread
                if (stopped)
                    return 0;
                zip.Read(buffer, size);
                stopped = !zip.IsOk();
                return zip.LastRead();
            },
            BlockSize);
        const char* bytes = nullptr;
        size_t count = 0;
        while (ahead.Next(bytes, count))
            lines.Feed(bytes, count);
    }
    return zip.GetLastError() == wxSTREAM_EOF && !lines.HasBytesAfterLastLine() && !lines.CutLongLine();
}

bool ZipLineReader::ReadFile(const wxString& path, LineSplitter& lines)
{
    wxLogNull quiet;
    wxFFileInputStream file(path, "rb");
    return Read(file, lines);
}
