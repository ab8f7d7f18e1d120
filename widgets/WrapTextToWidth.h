#pragma once

#include <wx/string.h>

class wxWindow;

// Rewraps text in place for the window that is about to show it: each line is
// measured once in the window's current font against the window's full width
// less 10 pixels, and spaces near the cut points become line feeds. The window
// is only read.
void WrapTextToWidth(wxString& text, wxWindow* window);
