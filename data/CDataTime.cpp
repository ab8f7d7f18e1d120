// The session clock, the total learning time and the autosave timer.
#include "data/CDataParts.h"
#include "data/CDataEventHandler.h"

#include <wx/timer.h>

#include <algorithm>
#include <climits>

CData::~CData()
{
    delete m_autosaveTimer;
    m_autosaveTimer = nullptr;
    delete m_timerOwner;
    m_timerOwner = nullptr;
}

void CData::ResumeTime()
{
    m_parts->sessionClock.Resume();
}

void CData::PauseTime()
{
    m_parts->sessionClock.Pause();
}

int64_t CData::GetSessionTime() const
{
    return m_parts->sessionClock.Elapsed();
}

int64_t CData::GetTotalTime() const
{
    const int64_t stored = static_cast<int64_t>(GetIntSetting('t', "total")) * 1000;
    return stored + (GetSessionTime() - m_addedSessionSeconds * 1000);
}

void CData::StoreTotalTime()
{
    // Both from one reading of the clock, so that no millisecond falls between.
    const int64_t session = GetSessionTime();
    const int64_t stored = static_cast<int64_t>(GetIntSetting('t', "total")) * 1000;
    const int64_t seconds = (stored + session - m_addedSessionSeconds * 1000) / 1000;
    SetIntSetting('t', "total", static_cast<int>(std::clamp<int64_t>(seconds, INT_MIN, INT_MAX)), false);
    m_addedSessionSeconds = session / 1000;
}

void CData::ApplyAutosave()
{
    const int minutes = GetIntSetting('o', "autosave");
    m_autosaveWanted = minutes > 0;
    if (minutes <= 0) {
        delete m_autosaveTimer;
        m_autosaveTimer = nullptr;
        delete m_timerOwner;
        m_timerOwner = nullptr;
        return;
    }
    if (!m_timerOwner)
        m_timerOwner = new CDataEventHandler;
    if (!m_autosaveTimer)
        m_autosaveTimer = new wxTimer(m_timerOwner, ID_AUTOSAVE_TIMER);
    if (m_autosaveHolds == 0)
        StartAutosaveTimer();
}

void CData::StartAutosaveTimer()
{
    // An edited settings file can hold any number: the timer takes an int.
    const int64_t period = std::min<int64_t>(static_cast<int64_t>(GetIntSetting('o', "autosave")) * AutosaveMinute(), INT_MAX);
    if (m_autosaveTimer && period > 0)
        m_autosaveTimer->Start(static_cast<int>(period), wxTIMER_CONTINUOUS);
}

CData::AutosaveHold::AutosaveHold(CData& data) : m_data(data)
{
    if (m_data.m_autosaveHolds++ > 0)
        return;
    // A timer that is not running (none was started yet) stays so.
    m_data.m_autosaveWanted = m_data.m_autosaveTimer && m_data.m_autosaveTimer->IsRunning();
    if (m_data.m_autosaveWanted)
        m_data.m_autosaveTimer->Stop();
}

CData::AutosaveHold::~AutosaveHold()
{
    if (--m_data.m_autosaveHolds == 0 && m_data.m_autosaveWanted)
        m_data.StartAutosaveTimer();
}

int CData::GetAutosavePeriod() const
{
    return m_autosaveTimer && m_autosaveTimer->IsRunning() ? m_autosaveTimer->GetInterval() : 0;
}
