#pragma once

#include <wx/string.h>

// The one rule for course names: what a typed text gives, which names can be
// file names in the course folder, and the path of a course's file.

// True when name can be used as a file name in the course folder as it is:
// not empty, no path separator of any platform, no zero character, not "."
// or "..".
bool IsPlainCourseName(const wxString& name);

// The name in a typed text: trimmed, cut after the last "/" or "\" and
// trimmed again. Empty when that is no plain name.
wxString PlainCourseName(const wxString& typed);

// A new course's name: the plain name without a ".tml" at its end (trimmed
// again). Empty when nothing usable is left.
wxString NewCourseName(const wxString& typed);

// The name for an imported course file: the plain name cut before its last
// dot (trimmed again). Empty when nothing usable is left.
wxString CourseNameFromInput(const wxString& typed);

// The file of the course name in folder (which ends with a separator).
wxString CoursePath(const wxString& folder, const wxString& name);

// The extension of course files, with its dot.
extern const char* const CourseExtension;
