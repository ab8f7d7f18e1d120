#pragma once

#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class wxTextCtrl;
class wxWindow;

// A course text as a window shows it: cut after its first characters, with
// an ellipsis. The toolkit measures and shapes the whole text of what it
// paints, so a word of megabytes (a course file line holds 16 MiB) would
// hold the window for seconds at every paint. The course keeps the whole
// text; only what is shown is cut.
wxString ShownText(const wxString& text, size_t characters);
// The same for a text in the course's UTF-8, cut before it is converted.
wxString ShownText(std::string_view utf8, size_t characters);
inline wxString ShownText(const std::string& utf8, size_t characters)
{
    return ShownText(std::string_view(utf8), characters);
}

// Far more than a list row is wide.
constexpr size_t RowCharacters = 300;
// A message box does not break a word, and grows as wide as the word it
// quotes: past this its buttons leave the screen.
constexpr size_t QuotedCharacters = 60;

// The most characters that lines lines of width pixels in window's font can
// show, even of the narrowest letters: what is worth measuring of a text.
size_t ShownCharacters(const wxWindow* window, int width, int lines = 1);

// One line of text in window's font cut to width pixels, the ellipsis inside
// them. Only a bounded beginning of the text is ever measured.
wxString ShownLine(const wxString& text, wxWindow* window, int width);

// Each line of a text, wrapped already, cut to width pixels, and no more
// than lines lines; where lines are left out the last one shown ends in the
// ellipsis.
wxString ShownLines(const wxString& text, wxWindow* window, int width, int lines);

// How many lines of its font the window's height holds, at least one.
int LinesOf(const wxWindow* window);

// A text for a big button that wraps it (WrapTextToWidth): cut to what lines
// lines of the button show before it is wrapped, then each line to the
// button's width.
wxString ShownWrapped(const wxString& text, wxWindow* button, int lines);

// What a single-line text box shows of a text: cut to the room inside it.
wxString ShownInBox(const wxString& text, wxTextCtrl* box);

// The cut of list rows for the list that shows them.
std::function<wxString(const wxString&)> ShownRows(wxWindow* list);
