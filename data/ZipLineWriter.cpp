#include "data/ZipLineWriter.h"

#include "data/AtomicFileWriter.h"
#include "data/GuardedOutputStream.h"
#include "data/engine/LineWriter.h"

bool ZipLineWriter::Write(wxOutputStream& out, const wxString& entryName, const Lines& lines, size_t chunkBytes)
{
    GuardedOutputStream guarded(out);
    bool ok;
    {
        DeflatedZipStream zip(guarded, entryName, chunkBytes);
        LineWriter writer(zip);
        lines(writer);
        ok = writer.Finish();
        ok = zip.Finish() && ok;
    }
    return ok && !guarded.Failed() && out.IsOk();
}

bool ZipLineWriter::WriteFile(const wxString& path, const wxString& entryName, const Lines& lines)
{
    return AtomicFileWriter::Write(path, [&](wxOutputStream& out) { return Write(out, entryName, lines); });
}
