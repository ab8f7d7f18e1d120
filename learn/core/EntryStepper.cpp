/*
 * Moves the course's own cursor and keeps a counter beside it. Until Restart has counted the
 * entries the total is 0 and both steps return false.
 */
#include "learn/core/EntryStepper.h"

#include "data/CData.h"

void EntryStepper::Restart()
{
    theData->ShuffleNatives();
    m_total = theData->CountNativesToLearn();
    m_position = 0;
}

bool EntryStepper::Forward()
{
    if (theData == nullptr || m_total == 0)
        return false;
    if (theData->NextNative(true) == -1) {
        m_position = 0;
        // With three entries, the fourth step shows position 1 again.
        theData->ResetNativeCursor();
        if (theData->NextNative(true) == -1)
            return false;
    }
    ++m_position;
    return true;
}

bool EntryStepper::Back()
{
    if (theData == nullptr || m_total == 0)
        return false;
    if (theData->PrevNative(true) == -1)
        return false;
    --m_position;
    return true;
}
