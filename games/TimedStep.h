#pragma once

#include <wx/timer.h>

#include <functional>

// One step that runs once a wait is over, from the event loop: the window
// keeps painting and taking input meanwhile. A new step takes the place of
// the one still waiting.
class TimedStep
{
public:
    // Decides when a step runs in place of the timer: it is given the wait
    // and the step to run.
    using Hook = std::function<void(int milliseconds, std::function<void()> step)>;

    TimedStep();
    ~TimedStep();
    TimedStep(const TimedStep&) = delete;
    TimedStep& operator=(const TimedStep&) = delete;

    void Start(int milliseconds, std::function<void()> step);
    // The step waiting is dropped.
    void Stop();
    bool IsWaiting() const { return m_waiting; }

    // Puts hook in place of the timer (an empty one restores it) and gives
    // back the one it replaces; tests run the steps without sitting out the
    // waits.
    static Hook ReplaceWait(Hook hook);

private:
    void Run(unsigned started);

    wxTimer m_timer;
    std::function<void()> m_step;
    bool m_waiting = false;
    // Counts the starts, so that a step given to a hook runs only while it is the one waiting.
    unsigned m_starts = 0;
};
