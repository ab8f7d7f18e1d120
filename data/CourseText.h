#pragma once

#include <wx/string.h>

#include <string>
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

// The one conversion between the toolkit's strings and the course data's
// texts, which are UTF-8: used where a window hands a text in or shows one.
// What UTF-8 cannot carry, or what is not valid UTF-8, becomes U+FFFD
// (AppendUtf8CodePoint, ReadUtf8Char).
std::string ToUtf8(const wxString& text);
wxString FromUtf8(std::string_view bytes);
