#pragma once

#include <wx/string.h>

#include <cstdint>

// The total learning time as the Progress page shows it: the days with as many
// digits as they need, the translated daysWord, then the hours of the day,
// minutes and seconds ("1 day(s) 02:03:04"). A '%' in daysWord is shown as it
// stands; a negative time shows as 0.
wxString FormatTotalTime(int64_t milliseconds, const wxString& daysWord);

// The session time: whole hours, minutes and seconds ("26:00:00").
wxString FormatSessionTime(int64_t milliseconds);
