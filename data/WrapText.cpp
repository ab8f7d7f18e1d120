#include "data/WrapText.h"

#include <wx/tokenzr.h>

namespace {

// Turns the space nearest to target into a line feed, looking forward first
// and then backward in each step. The backward look never reaches the first
// character and goes back only as far as the forward look still has room.
void BreakNear(wxString& line, size_t target)
{
    const size_t length = line.length();
    for (size_t k = 0; target + k < length; ++k) {
        if (line[target + k] == ' ') {
            line[target + k] = '\n';
            return;
        }
        if (target >= k + 2 && line[target - 1 - k] == ' ') {
            line[target - 1 - k] = '\n';
            return;
        }
    }
}

} // namespace

void WrapText(wxString& text, int windowWidth, const LineWidthMeasure& measure)
{
    const int available = windowWidth - 10;
    wxStringTokenizer lines(text, "\n", wxTOKEN_STRTOK);
    wxString wrapped;
    while (lines.HasMoreTokens()) {
        wxString line = lines.GetNextToken();
        const int cuts = available > 0 ? measure(line) / available : 0;
        if (cuts > 0) {
            // The targets are multiples of one piece length; what the division
            // leaves over falls after the last one.
            const size_t piece = line.length() / (static_cast<size_t>(cuts) + 1);
            for (int j = 1; j <= cuts; ++j)
                BreakNear(line, piece * static_cast<size_t>(j));
        }
        if (!wrapped.empty())
            wrapped += '\n';
        wrapped += line;
    }
    text = wrapped;
}
