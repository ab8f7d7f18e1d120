/*
 * Puts a damaged file aside under a free backup name, by copying it or, when it cannot be opened
 * for reading, by renaming it. KeepDamagedFile chooses by a trial open and tells the user the
 * outcome; CopyWhole gives the copy its final name only once it is complete.
 */
#include "data/DamagedFile.h"

#include "data/AtomicFileWriter.h"
#include "data/UserInterface.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <cerrno>

namespace {

// Whether the file's bytes can be read at all.
bool CanRead(const wxString& path)
{
    wxLogNull quiet;
    wxFFile file;
    return file.Open(path, "rb");
}

} // namespace

bool CopyWhole(const wxString& from, const wxString& to)
{
    wxLogNull quiet; // the callers say what failed
    const wxString temp = AtomicFileWriter::TemporaryPath(to);
    if (wxCopyFile(from, temp, true) && wxRenameFile(temp, to, true))
        return true;
    // A copy that broke off, or a failed rename, can leave the temporary file behind.
    if (wxFileExists(temp))
        wxRemoveFile(temp);
    return false;
}

Kept KeepDamagedFile(const wxString& path, const wxString& notice, bool moveUnreadable, const wxString& more)
{
    if (!wxFileExists(path))
        return Kept::Done;
    const wxString backup = AtomicFileWriter::FreeBackupPath(path);
    if (CanRead(path)) {
        if (!CopyWhole(path, backup)) {
            AtomicFileWriter::ReportFailure(backup);
            return Kept::Failed;
        }
    } else if (!moveUnreadable) {
        // No message is shown here; the caller learns of it from the result alone.
        return Kept::Unreadable;
    } else if (wxRename(path, backup) != 0) {
        AtomicFileWriter::ReportFailure(backup, errno);
        return Kept::Failed;
    }
    Ui().ShowWarning(more.empty() ? WithPath(notice, backup) : WithPath(notice, backup) + "\n" + more);
    return Kept::Done;
}
