#pragma once

#include <wx/string.h>

#include <functional>

// Measures the width of one line in pixels, in the font that will show it.
using LineWidthMeasure = std::function<int(const wxString& line)>;

// Rewraps text in place for a window whose full width is windowWidth: each
// non-empty line is measured once and cut into n+1 pieces of about equal
// length, n being its width over the available width (windowWidth - 10); the
// space nearest each cut point becomes a line feed. Empty lines are dropped;
// no space is added or removed, and a line without a space near a cut point
// stays as wide as it is.
void WrapText(wxString& text, int windowWidth, const LineWidthMeasure& measure);
