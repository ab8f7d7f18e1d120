#include "data/CDataEventHandler.h"

#include "data/CData.h"

#include <wx/utils.h>

// Defined before the event table below, which reads it during the same
// static initialisation.
const int ID_AUTOSAVE_TIMER = wxNewId();

wxBEGIN_EVENT_TABLE(CDataEventHandler, wxEvtHandler)
    EVT_TIMER(ID_AUTOSAVE_TIMER, CDataEventHandler::OnTimer)
wxEND_EVENT_TABLE()

void CDataEventHandler::OnTimer(wxTimerEvent&)
{
    if (theData)
        theData->SaveCourse();
}
