#pragma once

#include <wx/event.h>
#include <wx/timer.h>

// The identifier of the autosave timer, allocated when the program starts.
extern const int ID_AUTOSAVE_TIMER;

// The milliseconds of one minute of the autosave period: 60000, unless a
// test makes its ticks come sooner.
int AutosaveMinute();
void SetAutosaveMinute(int milliseconds);

// Owns no window: receives the autosave timer's ticks and saves the course
// that is current at that moment.
class CDataEventHandler : public wxEvtHandler
{
public:
    CDataEventHandler() = default;
    ~CDataEventHandler() override = default;

    void OnTimer(wxTimerEvent& event);

private:
    wxDECLARE_EVENT_TABLE();
};
