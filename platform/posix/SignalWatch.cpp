#include "platform/SignalWatch.h"

#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Where the signal handler writes; -1 while no watch lives.
volatile sig_atomic_t g_signalPipe = -1;
struct sigaction g_oldTerm;
struct sigaction g_oldHup;
struct sigaction g_oldInt;
bool g_watchingInt = false;
// Set by the first Ctrl+C until the event loop has taken up its close.
volatile sig_atomic_t g_interrupted = 0;
volatile sig_atomic_t g_closePending = 0;
const std::atomic<int>* g_savesUnderWay = nullptr;

void OnSignal(int signal)
{
    const int saved = errno;
    if (signal == SIGINT) {
        if (g_interrupted) {
            if (g_closePending || (g_savesUnderWay && g_savesUnderWay->load() > 0)) {
                errno = saved;
                return;
            }
            // As any terminal program ends on Ctrl+C.
            struct sigaction standard = {};
            standard.sa_handler = SIG_DFL;
            sigemptyset(&standard.sa_mask);
            sigaction(SIGINT, &standard, nullptr);
            raise(SIGINT);
            errno = saved;
            return;
        }
        g_interrupted = 1;
        g_closePending = 1;
    }
    const char byte = static_cast<char>(signal);
    if (g_signalPipe >= 0)
        (void)!write(g_signalPipe, &byte, 1);
    errno = saved;
}

} // namespace

// Empties the pipe on the event loop and passes each signal on.
class SignalWatch::Reader : public wxEventLoopSourceHandler
{
public:
    Reader(int fd, std::function<void()>& onSignal) : m_fd(fd), m_onSignal(onSignal) {}

    void OnReadWaiting() override
    {
        char bytes[16];
        ssize_t got = 0;
        int signals = 0;
        while ((got = read(m_fd, bytes, sizeof bytes)) > 0)
            signals += static_cast<int>(got);
        // From here the close is the loop's: a second Ctrl+C waits only
        // while its saves are written, not while a box it shows waits.
        if (signals > 0)
            g_closePending = 0;
        for (; signals > 0; --signals)
            m_onSignal();
    }
    void OnWriteWaiting() override {}
    void OnExceptionWaiting() override {}

private:
    int m_fd;
    std::function<void()>& m_onSignal;
};

SignalWatch::SignalWatch(std::function<void()> onSignal, const std::atomic<int>* savesUnderWay)
    : m_onSignal(std::move(onSignal))
{
    if (pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_pipe[0] = m_pipe[1] = -1;
        return;
    }
    m_reader = std::make_unique<Reader>(m_pipe[0], m_onSignal);
    m_source = wxEventLoopBase::AddSourceForFD(m_pipe[0], m_reader.get(), wxEVENT_SOURCE_INPUT);
    if (!m_source)
        return;
    static_assert(std::atomic<int>::is_always_lock_free, "read in a signal handler");
    g_savesUnderWay = savesUnderWay;
    g_interrupted = 0;
    g_closePending = 0;
    g_signalPipe = m_pipe[1];
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &g_oldTerm);
    sigaction(SIGHUP, &action, &g_oldHup);
    // Ctrl+C closes as SIGTERM does. A background job starts with it
    // ignored, and there it stays ignored.
    sigaction(SIGINT, nullptr, &g_oldInt);
    g_watchingInt = g_oldInt.sa_handler != SIG_IGN;
    if (g_watchingInt)
        sigaction(SIGINT, &action, nullptr);
}

SignalWatch::~SignalWatch()
{
    if (m_source) {
        sigaction(SIGTERM, &g_oldTerm, nullptr);
        sigaction(SIGHUP, &g_oldHup, nullptr);
        if (g_watchingInt)
            sigaction(SIGINT, &g_oldInt, nullptr);
        g_watchingInt = false;
    }
    g_signalPipe = -1;
    g_savesUnderWay = nullptr;
    delete m_source;
    m_source = nullptr;
    m_reader.reset();
    for (int& fd : m_pipe) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
}
