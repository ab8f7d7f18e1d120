#include "learn/core/LearningTimeText.h"

#include <wx/datetime.h>

#include <algorithm>

namespace {

wxTimeSpan SpanOf(int64_t milliseconds)
{
    return wxTimeSpan::Milliseconds(wxLongLong(std::max<int64_t>(milliseconds, 0)));
}

} // namespace

wxString FormatTotalTime(int64_t milliseconds, const wxString& daysWord)
{
    // The translated word becomes part of a format: its own '%' must not start a field.
    wxString word = daysWord;
    word.Replace("%", "%%");
    return SpanOf(milliseconds).Format("%D " + word + " %H:%M:%S");
}

wxString FormatSessionTime(int64_t milliseconds)
{
    return SpanOf(milliseconds).Format("%H:%M:%S");
}
