#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>

class wxItemContainerImmutable;
class wxTextCtrl;

// Course text is UTF-8 below the windows. These calls are where it meets the
// toolkit's strings: the pages show and read course text through them (and
// through ShownText for a text cut to what a window shows).

// A course text as a window holds it: a row, a box, a question's default, the
// clipboard, a game's letters.
wxString FromCourse(std::string_view text);

// A text of a window, such as a question's answer, as the course keeps it.
std::string ToCourse(const wxString& text);
// What the learner typed into box.
std::string ToCourse(const wxTextCtrl* box);
// The text of list's row.
std::string ToCourse(const wxItemContainerImmutable* list, unsigned row);
