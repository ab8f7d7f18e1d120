#pragma once

#include <functional>
#include <memory>

class wxEventLoopSource;

// SIGTERM (logout, shutdown), SIGHUP (a closed terminal) and SIGINT (Ctrl+C
// in the terminal) end a toolkit program at once, with no close event. Here
// they reach the event loop through a pipe; the handler itself only writes a
// byte. One lives at a time.
class SignalWatch
{
public:
    // onSignal runs on the event loop for each signal.
    explicit SignalWatch(std::function<void()> onSignal);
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
