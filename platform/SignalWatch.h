#pragma once

#include <atomic>
#include <functional>
#include <memory>

class wxEventLoopSource;

// SIGTERM (logout, shutdown), SIGHUP (a closed terminal) and SIGINT (Ctrl+C
// in the terminal) end a toolkit program at once, with no close event. Here
// they reach the event loop through a pipe; the handler itself only writes a
// byte. One lives at a time.
//
// GLib's g_unix_signal_add would do the pipe and the watch, but its handler
// runs only when the main loop turns: a second Ctrl+C could then neither wait
// for a save nor end a program whose loop is stuck. Here the handler itself
// decides.
class SignalWatch
{
public:
    // onSignal runs on the event loop for each signal. A second Ctrl+C ends
    // the program at once, unless the close of the first is still to run or
    // savesUnderWay (when given) is above 0: a file being written is never
    // cut off, and that close ends the program anyway.
    explicit SignalWatch(std::function<void()> onSignal, const std::atomic<int>* savesUnderWay = nullptr);
    // The signals have their old handling again.
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

private:
    class Reader;

    std::function<void()> m_onSignal;
    int m_pipe[2] = {-1, -1};
    std::unique_ptr<Reader> m_reader;
    wxEventLoopSource* m_source = nullptr;
};
