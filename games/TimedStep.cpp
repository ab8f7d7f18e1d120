/*
 * Holds a single pending step and runs it when a one-shot timer, or the hook installed in its
 * place, says the wait is over. Both ways end in Run, which ignores a call whose start number is
 * no longer the current one.
 */
#include "games/TimedStep.h"

#include <utility>

namespace {

TimedStep::Hook& CurrentHook()
{
    static TimedStep::Hook hook;
    return hook;
}

} // namespace

TimedStep::TimedStep()
{
    m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Run(m_starts); });
}

TimedStep::~TimedStep()
{
    m_timer.Stop();
}

void TimedStep::Start(int milliseconds, std::function<void()> step)
{
    m_timer.Stop();
    m_step = std::move(step);
    m_waiting = true;
    const unsigned started = ++m_starts;
    if (CurrentHook()) {
        CurrentHook()(milliseconds, [this, started] { Run(started); });
        return;
    }
    m_timer.StartOnce(milliseconds);
}

void TimedStep::Stop()
{
    m_timer.Stop();
    m_waiting = false;
    m_step = nullptr;
}

void TimedStep::Run(unsigned started)
{
    if (!m_waiting || started != m_starts)
        return;
    // Cleared before the step runs, since GameMatch::TurnBack, run as a step, turns held cards
    // only while IsWaiting() is false.
    m_waiting = false;
    // The step may start the next one.
    std::function<void()> step = std::move(m_step);
    m_step = nullptr;
    step();
}

TimedStep::Hook TimedStep::ReplaceWait(Hook hook)
{
    std::swap(CurrentHook(), hook);
    return hook;
}
