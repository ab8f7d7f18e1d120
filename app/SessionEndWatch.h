#pragma once

#include <functional>
#include <memory>

class wxEventLoopSource;

// The end of a session as this platform tells it: SIGTERM (logout,
// shutdown), SIGHUP (a closed terminal) and SIGINT (Ctrl+C in the terminal)
// reach the event loop through a pipe, the handler itself only writes a byte; a lost X display is heard
// from Xlib, which ends the program once its handler returns. One lives at
// a time.
class SessionEndWatch
{
public:
    // endSession runs on the event loop for each signal; displayLost runs
    // when the display has gone, with no display to show anything on, just
    // before the program ends.
    SessionEndWatch(std::function<void()> endSession, std::function<void()> displayLost);
    // The signals and the display's loss have their old handling again.
    ~SessionEndWatch();
    SessionEndWatch(const SessionEndWatch&) = delete;
    SessionEndWatch& operator=(const SessionEndWatch&) = delete;

    // False when the signals could not be watched (no pipe).
    bool IsOk() const { return m_source != nullptr; }

private:
    class Reader;

    std::function<void()> m_endSession;
    std::function<void()> m_displayLost;
    int m_pipe[2] = {-1, -1};
    std::unique_ptr<Reader> m_reader;
    wxEventLoopSource* m_source = nullptr;
};
