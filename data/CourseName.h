#pragma once

#include <wx/string.h>

// True when name can be used as a file name in the course folder as it is:
// not empty, no path separator of any platform, no zero character, not "."
// or "..".
bool IsPlainCourseName(const wxString& name);

// The course name in a text typed into the name dialog: trimmed, cut after the
// last "/" or "\" and before the last dot. Empty when nothing usable is left.
wxString CourseNameFromInput(const wxString& input);
