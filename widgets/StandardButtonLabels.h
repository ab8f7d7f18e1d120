#pragma once

class wxWindow;

// Labels the standard buttons (OK, Cancel, Yes, No...) inside window with the
// toolkit's stock labels in the interface language. GTK would draw them from
// its own catalog in the system locale, which may lack that language. Call
// it before the window is fitted to its contents: the labels' widths change.
void LabelStandardButtons(wxWindow* window);
