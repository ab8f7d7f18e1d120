// Placeholders: the session clock and the autosave timer come next.
#include "data/CData.h"

CData::~CData()
{
}

void CData::ResumeTime()
{
}

void CData::PauseTime()
{
}

int64_t CData::GetSessionTime() const
{
    return 0;
}

int64_t CData::GetTotalTime() const
{
    return 0;
}

void CData::ApplyAutosave()
{
}
