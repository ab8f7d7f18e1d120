/*
 * Converts between the course's UTF-8 and wxString.
 */
#include "widgets/WindowText.h"

#include "data/CourseText.h"

#include <wx/ctrlsub.h>
#include <wx/textctrl.h>

wxString FromCourse(std::string_view text)
{
    return FromUtf8(text);
}

std::string ToCourse(const wxString& text)
{
    return ToUtf8(text);
}

std::string ToCourse(const wxTextCtrl* box)
{
    return ToUtf8(box->GetValue());
}

std::string ToCourse(const wxItemContainerImmutable* list, unsigned row)
{
    // row must exist: wxNOT_FOUND (-1) from an empty selection would become a huge unsigned index.
    return ToUtf8(list->GetString(row));
}
