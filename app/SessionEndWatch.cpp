#include "app/SessionEndWatch.h"

#include <wx/evtloop.h>
#include <wx/evtloopsrc.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

// Xlib last: its macros clash with the toolkit's names.
#include <X11/Xlib.h>

namespace {

// Where the signal handler writes; -1 while no watch lives.
volatile sig_atomic_t g_signalPipe = -1;
SessionEndWatch* g_watch = nullptr;
std::function<void()>* g_displayLost = nullptr;
XIOErrorHandler g_oldIoErrorHandler = nullptr;
struct sigaction g_oldTerm;
struct sigaction g_oldHup;
struct sigaction g_oldInt;
bool g_watchingInt = false;

void OnSignal(int signal)
{
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    if (g_signalPipe >= 0)
        (void)!write(g_signalPipe, &byte, 1);
    errno = saved;
}

// Xlib ends the program when this returns, GTK's own handler at once: the
// course is saved first, since saving needs no display.
int OnDisplayLost(Display*)
{
    if (g_displayLost && *g_displayLost) {
        std::function<void()> lost = *g_displayLost;
        g_displayLost = nullptr; // once, even if the save meets another error
        lost();
    }
    _exit(1);
}

} // namespace

// Empties the pipe on the event loop and passes each signal on.
class SessionEndWatch::Reader : public wxEventLoopSourceHandler
{
public:
    Reader(int fd, std::function<void()>& endSession) : m_fd(fd), m_endSession(endSession) {}

    void OnReadWaiting() override
    {
        char bytes[16];
        ssize_t got = 0;
        int signals = 0;
        while ((got = read(m_fd, bytes, sizeof bytes)) > 0)
            signals += static_cast<int>(got);
        for (; signals > 0; --signals)
            m_endSession();
    }
    void OnWriteWaiting() override {}
    void OnExceptionWaiting() override {}

private:
    int m_fd;
    std::function<void()>& m_endSession;
};

SessionEndWatch::SessionEndWatch(std::function<void()> endSession, std::function<void()> displayLost)
    : m_endSession(std::move(endSession)), m_displayLost(std::move(displayLost))
{
    g_watch = this;
    g_displayLost = &m_displayLost;
    g_oldIoErrorHandler = XSetIOErrorHandler(OnDisplayLost);

    if (pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_pipe[0] = m_pipe[1] = -1;
        return;
    }
    m_reader = std::make_unique<Reader>(m_pipe[0], m_endSession);
    m_source = wxEventLoopBase::AddSourceForFD(m_pipe[0], m_reader.get(), wxEVENT_SOURCE_INPUT);
    if (!m_source)
        return;
    g_signalPipe = m_pipe[1];
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &g_oldTerm);
    sigaction(SIGHUP, &action, &g_oldHup);
    // Ctrl+C closes as SIGTERM does; a second one while that close runs ends
    // the program at once, as in any terminal program. A background job starts
    // with it ignored, and there it stays ignored.
    sigaction(SIGINT, nullptr, &g_oldInt);
    g_watchingInt = g_oldInt.sa_handler != SIG_IGN;
    if (g_watchingInt) {
        action.sa_flags |= SA_RESETHAND;
        sigaction(SIGINT, &action, nullptr);
    }
}

SessionEndWatch::~SessionEndWatch()
{
    if (m_source) {
        sigaction(SIGTERM, &g_oldTerm, nullptr);
        sigaction(SIGHUP, &g_oldHup, nullptr);
        if (g_watchingInt)
            sigaction(SIGINT, &g_oldInt, nullptr);
        g_watchingInt = false;
    }
    g_signalPipe = -1;
    delete m_source;
    m_source = nullptr;
    m_reader.reset();
    for (int& fd : m_pipe) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
    if (g_watch == this) {
        XSetIOErrorHandler(g_oldIoErrorHandler);
        g_displayLost = nullptr;
        g_watch = nullptr;
    }
}
