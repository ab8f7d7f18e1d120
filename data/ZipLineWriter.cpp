/*
 * Passes the lines of a callback through a line writer and a deflating ZIP stream to the output,
 * and joins the failures of all these layers into one result.
 */
#include "data/ZipLineWriter.h"

#include "data/AtomicFileWriter.h"
#include "data/GuardedOutputStream.h"
#include "data/engine/LineWriter.h"

#include <cerrno>

bool ZipLineWriter::Write(wxOutputStream& out, const wxString& entryName, const Lines& lines, uint32_t dosTime,
                          size_t bufferBytes)
{
    GuardedOutputStream guarded(out);
    bool ok;
    bool tooLarge;
    {
        DeflatedZipStream zip(guarded, entryName, dosTime, bufferBytes);
        LineWriter writer(zip);
        lines(writer);
        ok = writer.Finish();
        // Finish stands before ok, so that it runs even after the line writer has failed.
        ok = zip.Finish() && ok;
        tooLarge = zip.TooLarge();
    }
    // Tested after the block, so that a failure while the writers are destroyed counts too.
    ok = ok && !guarded.Failed() && out.IsOk();
    // Last, so that no call in between changes it.
    if (tooLarge)
        errno = AtomicFileWriter::TooLarge;
    return ok;
}

bool ZipLineWriter::WriteFile(const wxString& path, const wxString& entryName, const Lines& lines)
{
    return AtomicFileWriter::Write(path, [&](wxOutputStream& out) { return Write(out, entryName, lines); });
}
