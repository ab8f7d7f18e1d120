/*
 * Adds the running spell to the sum of the finished ones.
 */
#include "data/SessionClock.h"

#include "data/TimeSource.h"

void SessionClock::Resume()
{
    if (m_running)
        return;
    m_startedAt = CurrentTimeSource().NowMilliseconds();
    m_running = true;
}

void SessionClock::Pause()
{
    if (!m_running)
        return;
    // Comes before the flag is cleared: Elapsed counts the running spell only while it is set.
    m_counted = Elapsed();
    m_running = false;
}

int64_t SessionClock::Elapsed() const
{
    if (!m_running)
        return m_counted;
    const int64_t spell = CurrentTimeSource().NowMilliseconds() - m_startedAt;
    return m_counted + (spell > 0 ? spell : 0);
}
