#include "data/ZipLineReader.h"

#include "data/LineSplitter.h"

#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <memory>
#include <vector>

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
    std::vector<char> block(BlockSize);
    for (;;) {
        zip.Read(block.data(), block.size());
        const size_t count = zip.LastRead();
        if (count > 0)
            lines.Feed(block.data(), count);
        if (count == 0 || !zip.IsOk())
            break;
    }
    return zip.GetLastError() == wxSTREAM_EOF && !lines.HasBytesAfterLastLine() && !lines.CutLongLine();
}

bool ZipLineReader::ReadFile(const wxString& path, LineSplitter& lines)
{
    wxLogNull quiet;
    wxFFileInputStream file(path, "rb");
    return Read(file, lines);
}
