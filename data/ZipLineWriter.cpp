#include "data/ZipLineWriter.h"

#include "data/AtomicFileWriter.h"
#include "data/GuardedOutputStream.h"
#include "data/LineWriter.h"

#include <wx/datetime.h>
#include <wx/zipstrm.h>

bool ZipLineWriter::Write(wxOutputStream& out, const wxString& entryName, const Lines& lines)
{
    GuardedOutputStream guarded(out);
    bool ok;
    {
        wxZipOutputStream zip(guarded);
        ok = zip.PutNextEntry(entryName, wxDateTime::Now());
        if (ok) {
            LineWriter writer(zip);
            lines(writer);
            ok = writer.Finish();
            ok = zip.CloseEntry() && ok;
        }
        ok = zip.Close() && ok;
    }
    return ok && !guarded.Failed() && out.IsOk();
}

bool ZipLineWriter::WriteFile(const wxString& path, const wxString& entryName, const Lines& lines)
{
    return AtomicFileWriter::Write(path, [&](wxOutputStream& out) { return Write(out, entryName, lines); });
}
