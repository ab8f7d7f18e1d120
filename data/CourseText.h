#pragma once

#include <wx/string.h>

#include <string_view>

// A text as a course file can hold it: a line feed would end its line, so it
// becomes a space, as the writer writes it; so does a code point that UTF-8
// cannot carry become U+FFFD; and a text whose UTF-8 form is longer than the
// reader takes of one line is cut at a character boundary. Texts enter the
// course through this, so that what memory holds is what a reload gives back,
// and the rules against duplicates see it before a save could merge two.
wxString CourseText(const wxString& text);

// The same cut on the bytes of a strict UTF-8 text without a line feed,
// which needs no other change: the text itself, or its start.
std::string_view CourseTextBytes(std::string_view utf8);
