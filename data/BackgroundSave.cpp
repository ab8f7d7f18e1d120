#include "data/BackgroundSave.h"

#include "data/UserInterface.h"

#include <wx/timer.h>

#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int WatchMilliseconds = 50;
// The child's exit status: 0, an errno, or this for a failure with no system reason.
constexpr int NoSystemReasonStatus = 255;

int ReasonOf(int status)
{
    if (!WIFEXITED(status))
        return AtomicFileWriter::NoSystemReason; // killed: out of memory, or by hand
    const int code = WEXITSTATUS(status);
    return code == NoSystemReasonStatus ? AtomicFileWriter::NoSystemReason : code;
}

[[noreturn]] void WriteInChild(pid_t parent, const wxString& path, const AtomicFileWriter::Content& content)
{
    // The terminal's Ctrl+C and the session's end are the window's to answer;
    // it ends this child itself, and the child goes with it.
    signal(SIGINT, SIG_IGN);
    signal(SIGHUP, SIG_IGN);
    signal(SIGTERM, SIG_DFL);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(NoSystemReasonStatus);
    SetUserInterface(nullptr);
    const int reason = AtomicFileWriter::WriteTemporary(path, content);
    _exit(reason >= 0 && reason < NoSystemReasonStatus ? reason : NoSystemReasonStatus);
}

} // namespace

class BackgroundSave::Watch : public wxTimer
{
public:
    explicit Watch(BackgroundSave& save) : m_save(save) {}
    void Notify() override { m_save.Reap(false); }

private:
    BackgroundSave& m_save;
};

BackgroundSave::BackgroundSave() : m_watch(std::make_unique<Watch>(*this)) {}

BackgroundSave::~BackgroundSave()
{
    Cancel();
}

bool BackgroundSave::Start(const wxString& path, const AtomicFileWriter::Content& content,
                           const wxString& statusText, Finished finished)
{
    if (IsRunning())
        return false;
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0)
        WriteInChild(parent, path, content);
    m_pid = pid;
    m_path = path;
    m_finished = std::move(finished);
    m_status = std::make_unique<SlowWorkStatus>(statusText);
    // The first look at the clock; the watch looks again at every tick.
    m_status->Check();
    m_watch->Start(WatchMilliseconds);
    return true;
}

void BackgroundSave::Cancel()
{
    if (!IsRunning())
        return;
    m_watch->Stop();
    kill(m_pid, SIGKILL);
    while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
    m_status.reset();
    m_finished = nullptr;
    AtomicFileWriter::Discard(m_path);
}

void BackgroundSave::Wait()
{
    while (IsRunning() && !Reap(true)) {
    }
}

bool BackgroundSave::Reap(bool wait)
{
    if (!IsRunning())
        return true;
    int status = 0;
    pid_t ended;
    while ((ended = waitpid(m_pid, &status, wait ? 0 : WNOHANG)) < 0 && errno == EINTR) {
    }
    if (ended == 0) {
        m_status->Check();
        return false;
    }
    const int reason = ended == m_pid ? ReasonOf(status) : AtomicFileWriter::NoSystemReason;
    m_watch->Stop();
    m_pid = -1;
    m_status.reset();
    Finished finished = std::move(m_finished);
    m_finished = nullptr;
    const bool saved = AtomicFileWriter::Commit(m_path, reason);
    if (finished)
        finished(saved);
    return true;
}
