#include "data/CourseName.h"

bool IsPlainCourseName(const wxString& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    // A zero character would end the path the file system sees.
    return name.find_first_of("/\\") == wxString::npos && name.find(wxUniChar(0)) == wxString::npos;
}

wxString CourseNameFromInput(const wxString& input)
{
    wxString name = input;
    name.Trim(true).Trim(false);
    const size_t separator = name.find_last_of("/\\");
    if (separator != wxString::npos)
        name = name.Mid(separator + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != wxString::npos)
        name = name.Left(dot);
    return IsPlainCourseName(name) ? name : wxString();
}
