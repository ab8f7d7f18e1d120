#include "widgets/ShownText.h"

#include "widgets/WindowText.h"
#include "widgets/WrapTextToWidth.h"

#include <wx/dcclient.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>
#include <wx/window.h>

#include <algorithm>

namespace {

const wxString& Ellipsis()
{
    static const wxString ellipsis = wxString::FromUTF8("\xE2\x80\xA6");
    return ellipsis;
}

// The longest beginning of line that fits width with the ellipsis after it;
// the line is short enough to be measured.
wxString FitWithEllipsis(wxDC& dc, const wxString& line, int width)
{
    const int room = width - dc.GetTextExtent(Ellipsis()).GetWidth();
    wxArrayInt ends;
    if (room <= 0 || line.empty() || !dc.GetPartialTextExtents(line, ends))
        return Ellipsis();
    const auto past = std::upper_bound(ends.begin(), ends.end(), room);
    return line.Left(static_cast<size_t>(past - ends.begin())) + Ellipsis();
}

// A line as one line of width shows it; with more true, lines follow that
// are left out, so the ellipsis ends it in any case.
wxString FitLine(wxDC& dc, const wxWindow* window, const wxString& line, int width, bool more)
{
    const size_t most = ShownCharacters(window, width);
    if (line.length() > most)
        return FitWithEllipsis(dc, line.Left(most), width);
    if (dc.GetTextExtent(more ? line + Ellipsis() : line).GetWidth() <= width)
        return more ? line + Ellipsis() : line;
    return FitWithEllipsis(dc, line, width);
}

} // namespace

wxString ShownText(const wxString& text, size_t characters)
{
    if (text.length() <= characters)
        return text;
    return text.Left(characters) + Ellipsis();
}

wxString ShownText(std::string_view utf8, size_t characters)
{
    // Each character begins with a byte that is no continuation byte.
    size_t count = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80)
            continue;
        if (count == characters)
            return FromCourse(utf8.substr(0, i)) + Ellipsis();
        ++count;
    }
    return FromCourse(utf8);
}

size_t ShownCharacters(const wxWindow* window, int width, int lines)
{
    // The narrowest letters (i, l, a full stop) take about a quarter of the
    // average width.
    const int narrowest = std::max(1, window->GetCharWidth() / 4);
    return (static_cast<size_t>(std::max(width, 0) / narrowest) + 1) * static_cast<size_t>(std::max(lines, 1));
}

wxString ShownLine(const wxString& text, wxWindow* window, int width)
{
    wxClientDC dc(window);
    dc.SetFont(window->GetFont());
    return FitLine(dc, window, text, width, false);
}

wxString ShownLines(const wxString& text, wxWindow* window, int width, int lines)
{
    wxClientDC dc(window);
    dc.SetFont(window->GetFont());
    wxString shown;
    wxStringTokenizer tokens(text, "\n", wxTOKEN_RET_EMPTY_ALL);
    for (int line = 0; tokens.HasMoreTokens(); ++line) {
        const wxString piece = tokens.GetNextToken();
        const bool more = line + 1 == lines && tokens.HasMoreTokens();
        if (line > 0)
            shown += '\n';
        shown += FitLine(dc, window, piece, width, more);
        if (more)
            break;
    }
    return shown;
}

int LinesOf(const wxWindow* window)
{
    return std::max(1, window->GetSize().GetHeight() / std::max(1, window->GetCharHeight()));
}

wxString ShownWrapped(const wxString& text, wxWindow* button, int lines)
{
    // WrapTextToWidth wraps to the full width less 10 pixels.
    const int width = button->GetSize().GetWidth() - 10;
    wxString shown = ShownText(text, ShownCharacters(button, width, lines));
    WrapTextToWidth(shown, button);
    return ShownLines(shown, button, width, lines);
}

wxString ShownInBox(const wxString& text, wxTextCtrl* box)
{
    // The box's frame and padding, as the toolkit adds them to a text's width.
    const int frame = box->GetSizeFromTextSize(0).GetWidth();
    return ShownLine(text, box, box->GetSize().GetWidth() - frame);
}

std::function<wxString(const wxString&)> ShownRows(wxWindow* list)
{
    // A row's cell has a few pixels of padding on each side.
    const int width = list->GetClientSize().GetWidth() - 2 * list->GetCharWidth();
    return [list, width](const wxString& row) { return ShownLine(row, list, width); };
}
