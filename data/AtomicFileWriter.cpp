#include "data/AtomicFileWriter.h"

#include "data/UserInterface.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/wfstream.h>

#include <cstdio>

#ifdef __WINDOWS__
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

bool SyncToDisk(FILE* fp)
{
    if (std::fflush(fp) != 0)
        return false;
#ifdef __WINDOWS__
    return _commit(_fileno(fp)) == 0;
#else
    return fsync(fileno(fp)) == 0;
#endif
}

// Makes the rename itself durable; a failure here leaves a complete file
// either way, so it is not reported.
void SyncFolder(const wxString& path)
{
#ifndef __WINDOWS__
    const wxString folder = wxFileName(path).GetPath();
    const int fd = open(folder.empty() ? "." : static_cast<const char*>(folder.fn_str()), O_RDONLY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
#endif
}

// Only a rename replaces the file in one step; the toolkit's wxRenameFile
// falls back to copying, which could leave half a file.
bool ReplaceFile(const wxString& from, const wxString& to)
{
#ifdef __WINDOWS__
    return wxRenameFile(from, to, true);
#else
    return wxRename(from, to) == 0;
#endif
}

bool WriteTemporary(const wxString& temp, const AtomicFileWriter::Content& content)
{
    wxFFile file;
    if (!file.Open(temp, "wb"))
        return false;
    bool ok;
    {
        wxFFileOutputStream out(file);
        ok = content(out) && out.IsOk();
    }
    ok = ok && !file.Error() && SyncToDisk(file.fp());
    // Close reports a failed final write too.
    ok = file.Close() && ok;
    return ok;
}

} // namespace

bool AtomicFileWriter::Write(const wxString& path, const Content& content)
{
    const wxString temp = TemporaryPath(path);
    bool ok;
    {
        wxLogNull quiet; // the one box below says what failed
        ok = WriteTemporary(temp, content) && ReplaceFile(temp, path);
        if (!ok && wxFileExists(temp))
            wxRemoveFile(temp);
    }
    if (!ok) {
        ReportFailure(path);
        return false;
    }
    SyncFolder(path);
    return true;
}

void AtomicFileWriter::ReportFailure(const wxString& path)
{
    Ui().ShowError(WithPath(_("Can not save file"), path));
}
