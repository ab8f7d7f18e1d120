#pragma once

#include <cstdint>

// Measures the learning time of one run. Unlike the toolkit's stopwatch,
// whose pauses nest and whose resume asserts while it runs, pause and resume
// here are idempotent: the page switches call them in any order.
// It starts at 0, paused.
class SessionClock
{
public:
    void Resume();
    void Pause();
    bool IsRunning() const { return m_running; }
    // Milliseconds counted so far.
    int64_t Elapsed() const;

private:
    int64_t m_counted = 0;   // time of the finished running spells
    int64_t m_startedAt = 0; // start of the running spell, while running
    bool m_running = false;
};
