#pragma once

#include <wx/string.h>

// A course text as a window shows it: cut after its first characters, with
// an ellipsis. The toolkit measures and shapes the whole text of what it
// paints, so a word of megabytes (a course file line holds 16 MiB) would
// hold the window for seconds at every paint.
wxString ShownText(const wxString& text, size_t characters);

// Far more than a list row is wide.
constexpr size_t RowCharacters = 300;
// A message box does not break a word, and grows as wide as the word it
// quotes: past this its buttons leave the screen.
constexpr size_t QuotedCharacters = 60;
