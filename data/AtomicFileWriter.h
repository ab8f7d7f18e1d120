#pragma once

#include <wx/string.h>

#include <atomic>
#include <cerrno>
#include <functional>

class wxOutputStream;

// Replaces a file without ever destroying it: the content goes to
// "<path>.tmp", which is checked, flushed to the disk and only then renamed
// over path. On any failure the old file stays as it was, the temporary file
// is removed, the user sees "Can not save file (<path>)" with the system's
// reason for the first failure on the next line, and Write returns false.
// What the user set on the file stays: a symbolic link named path stays a
// link (the file it leads to is replaced, beside itself), and the permission
// bits of the old file carry over to the new one.
class AtomicFileWriter
{
public:
    // Writes the whole content into the stream; false when that failed.
    using Content = std::function<bool(wxOutputStream&)>;

    static bool Write(const wxString& path, const Content& content);
    // Write in two halves, for a writer in another process. WriteTemporary
    // writes, checks and flushes the temporary file and shows nothing; it
    // gives 0, or the reason of its failure (an errno, NoSystemReason when no
    // system call failed), the temporary file then removed. Commit renames the
    // temporary file over path after a 0, or reports the reason as Write does.
    static int WriteTemporary(const wxString& path, const Content& content);
    static bool Commit(const wxString& path, int reason);
    // Removes the temporary file of a write given up, and reports nothing.
    static void Discard(const wxString& path);
    static constexpr int NoSystemReason = -1;
    // A content that fails with errno set to this has more than the file's
    // format can hold: its text is the box's reason.
    static constexpr int TooLarge = EOVERFLOW;
    // How many writes run now in this process; read by a signal handler.
    static const std::atomic<int>& WritesUnderWay();
    // The temporary file that Write uses for path.
    static wxString TemporaryPath(const wxString& path) { return path + ".tmp"; }
    // A name for a copy of path that nothing in its folder has yet:
    // "<path>.bak", else "<path>.bak2", "<path>.bak3" and so on.
    static wxString FreeBackupPath(const wxString& path);
    // Shows the error box of a file that could not be saved; error, when not
    // 0, is the errno of the failing call, whose text follows on a new line.
    static void ReportFailure(const wxString& path, int error = 0);
};
