/*
 * Makes course names from typed texts by trimming and cutting, and passes each result through the
 * one test for plain names, so that what comes back is either usable as it is or empty.
 */
#include "data/CourseName.h"

#include "data/TrimmedText.h"

const char* const CourseExtension = ".tml";

namespace {

wxString PlainOrEmpty(const wxString& name)
{
    return IsPlainCourseName(name) ? name : wxString();
}

} // namespace

bool IsPlainCourseName(const wxString& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    // A zero character would end the path the file system sees.
    return name.find_first_of("/\\") == wxString::npos && name.find(wxUniChar(0)) == wxString::npos;
}

wxString PlainCourseName(const wxString& typed)
{
    wxString name = Trimmed(typed);
    const size_t separator = name.find_last_of("/\\");
    if (separator != wxString::npos)
        name = Trimmed(name.Mid(separator + 1));
    return PlainOrEmpty(name);
}

wxString NewCourseName(const wxString& typed)
{
    wxString name = PlainCourseName(typed);
    if (name.EndsWith(CourseExtension))
        name = Trimmed(name.Left(name.length() - wxStrlen(CourseExtension)));
    // Tested again, since the cut can leave a name that is not plain: "..tml" passes the first
    // test and becomes ".", which gives empty.
    return PlainOrEmpty(name);
}

wxString CourseNameFromInput(const wxString& typed)
{
    wxString name = PlainCourseName(typed);
    // Cuts at the last dot whatever follows it: "my.course.tml" gives "my.course", but "my.course"
    // gives "my".
    const size_t dot = name.find_last_of('.');
    if (dot != wxString::npos)
        name = Trimmed(name.Left(dot));
    return PlainOrEmpty(name);
}

wxString CoursePath(const wxString& folder, const wxString& name)
{
    return folder + name + CourseExtension;
}
