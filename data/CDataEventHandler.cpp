#include "data/CDataEventHandler.h"

#include "data/CData.h"

#include <wx/utils.h>

// Defined before the event table below, which reads it during the same
// static initialisation.
const int ID_AUTOSAVE_TIMER = wxNewId();

namespace {
int g_autosaveMinute = 60000;
}

int AutosaveMinute()
{
    return g_autosaveMinute;
}

void SetAutosaveMinute(int milliseconds)
{
    g_autosaveMinute = milliseconds > 0 ? milliseconds : 60000;
}

wxBEGIN_EVENT_TABLE(CDataEventHandler, wxEvtHandler)
    EVT_TIMER(ID_AUTOSAVE_TIMER, CDataEventHandler::OnTimer)
wxEND_EVENT_TABLE()

void CDataEventHandler::OnTimer(wxTimerEvent&)
{
    // A tick never runs inside a save, load or switch (the timer is stopped then).
    if (theData && !theData->IsAutosaveHeld())
        theData->AutosaveCourse();
}
