#include "data/AtomicFileWriter.h"

#include "data/UserInterface.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/wfstream.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#ifdef __WINDOWS__
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The reason of the first failure, as the system gave it; the calls after it
// (removing the temporary file and the like) would overwrite errno. A step
// is begun with errno cleared, so that a failure of the program's own (no
// system call failed) keeps no stale reason.
class FirstError
{
public:
    // Keeps errno unless an earlier failure is kept; false, for a chain of checks.
    bool Fail()
    {
        if (m_error == 0)
            m_error = errno;
        return false;
    }
    template <typename Step>
    bool Check(const Step& step)
    {
        errno = 0;
        return step() || Fail();
    }
    int Get() const { return m_error; }

private:
    int m_error = 0;
};

// A file stream that keeps the reason of its first failed write, before the
// layers above it (compression, the guard) make other calls.
class ReasonKeepingStream : public wxFFileOutputStream
{
public:
    ReasonKeepingStream(wxFFile& file, FirstError& error) : wxFFileOutputStream(file), m_error(error) {}

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        const size_t written = wxFFileOutputStream::OnSysWrite(buffer, size);
        if (written < size)
            m_error.Fail();
        return written;
    }

private:
    FirstError& m_error;
};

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

// The file that path names once its symbolic links are followed, also when
// the last one leads nowhere yet; path itself when it is no link.
wxString FollowLinks(const wxString& path)
{
#ifdef __WINDOWS__
    return path;
#else
    wxString current = path;
    for (int hop = 0; hop < 40; ++hop) { // as many as the system follows
        const wxCharBuffer name = current.fn_str();
        struct stat status;
        if (lstat(name, &status) != 0 || !S_ISLNK(status.st_mode))
            return current;
        std::vector<char> target(static_cast<size_t>(status.st_size > 0 ? status.st_size : 255) + 1);
        const ssize_t length = readlink(name, target.data(), target.size());
        if (length <= 0 || static_cast<size_t>(length) >= target.size())
            return current;
        const wxString next = wxString(target.data(), wxConvFile, static_cast<size_t>(length));
        if (next.StartsWith("/")) {
            current = next;
        } else {
            const wxString folder = wxFileName(current).GetPath();
            current = folder.empty() ? next : folder + "/" + next;
        }
    }
    return current;
#endif
}

// The permission bits of an existing file, so that the new one gets them.
bool OldPermissions(const wxString& path, unsigned& mode)
{
#ifdef __WINDOWS__
    return false;
#else
    struct stat status;
    if (stat(path.fn_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    mode = status.st_mode & 07777;
    return true;
#endif
}

bool WriteTemporaryFile(const wxString& temp, const wxString& target, const AtomicFileWriter::Content& content,
                        FirstError& error)
{
    wxFFile file;
    if (!error.Check([&] { return file.Open(temp, "wb"); }))
        return false;
#ifndef __WINDOWS__
    // Before any content: a file the user keeps private is never readable by
    // others. A file system without permission bits refuses; the save goes on.
    unsigned mode;
    if (OldPermissions(target, mode))
        (void)fchmod(fileno(file.fp()), static_cast<mode_t>(mode));
#endif
    bool ok;
    {
        ReasonKeepingStream out(file, error);
        ok = error.Check([&] { return content(out) && out.IsOk(); });
    }
    ok = ok && error.Check([&] { return !file.Error() && SyncToDisk(file.fp()); });
    // Close reports a failed final write too.
    ok = error.Check([&] { return file.Close(); }) && ok;
    return ok;
}

std::atomic<int> g_writesUnderWay{0};

class WriteUnderWay
{
public:
    WriteUnderWay() { ++g_writesUnderWay; }
    ~WriteUnderWay() { --g_writesUnderWay; }
    WriteUnderWay(const WriteUnderWay&) = delete;
    WriteUnderWay& operator=(const WriteUnderWay&) = delete;
};

} // namespace

const std::atomic<int>& AtomicFileWriter::WritesUnderWay()
{
    return g_writesUnderWay;
}

bool AtomicFileWriter::Write(const wxString& path, const Content& content)
{
    // Each half counts as under way by itself: the failure's box is not.
    return Commit(path, WriteTemporary(path, content));
}

int AtomicFileWriter::WriteTemporary(const wxString& path, const Content& content)
{
    WriteUnderWay underWay;
    // The rename must replace the file a link leads to, never the link.
    const wxString target = FollowLinks(path);
    const wxString temp = TemporaryPath(target);
    FirstError error;
    wxLogNull quiet; // the one box of Commit says what failed
    if (WriteTemporaryFile(temp, target, content, error))
        return 0;
    if (wxFileExists(temp))
        wxRemoveFile(temp);
    return error.Get() != 0 ? error.Get() : NoSystemReason;
}

bool AtomicFileWriter::Commit(const wxString& path, int reason)
{
    const wxString target = FollowLinks(path);
    const wxString temp = TemporaryPath(target);
    if (reason == 0) {
        WriteUnderWay underWay;
        FirstError error;
        wxLogNull quiet;
        if (error.Check([&] { return ReplaceFile(temp, target); })) {
            SyncFolder(target);
            return true;
        }
        reason = error.Get() != 0 ? error.Get() : NoSystemReason;
    }
    Discard(path);
    ReportFailure(path, reason > 0 ? reason : 0);
    return false;
}

void AtomicFileWriter::Discard(const wxString& path)
{
    const wxString temp = TemporaryPath(FollowLinks(path));
    wxLogNull quiet;
    if (wxFileExists(temp))
        wxRemoveFile(temp);
}

wxString AtomicFileWriter::FreeBackupPath(const wxString& path)
{
    const wxString first = path + ".bak";
    wxString name = first;
    // A dangling link or a folder takes a name as much as a file does.
    for (unsigned number = 2; wxFileName::Exists(name, wxFILE_EXISTS_ANY); ++number)
        name = first + wxString::Format("%u", number);
    return name;
}

void AtomicFileWriter::ReportFailure(const wxString& path, int error)
{
    wxString text = WithPath(_("Can not save file"), path);
    if (error == TooLarge)
        text << "\n" << _("The course is too large to be saved (over 4 GiB)");
    else if (error != 0)
        text << "\n" << wxSysErrorMsgStr(static_cast<unsigned long>(error));
    Ui().ShowError(text);
}
