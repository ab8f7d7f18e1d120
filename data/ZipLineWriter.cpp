#include "data/ZipLineWriter.h"

#include "data/AtomicFileWriter.h"
#include "data/LineWriter.h"

#include <wx/datetime.h>
#include <wx/zipstrm.h>

bool ZipLineWriter::Write(wxOutputStream& out, const wxString& entryName, const Lines& lines)
{
    wxZipOutputStream zip(out);
    if (!zip.PutNextEntry(entryName, wxDateTime::Now()))
        return false;
    LineWriter writer(zip);
    lines(writer);
    bool ok = writer.Finish();
    ok = zip.CloseEntry() && ok;
    ok = zip.Close() && ok;
    return ok && out.IsOk();
}

bool ZipLineWriter::WriteFile(const wxString& path, const wxString& entryName, const Lines& lines)
{
    return AtomicFileWriter::Write(path, [&](wxOutputStream& out) { return Write(out, entryName, lines); });
}
