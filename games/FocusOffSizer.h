#pragma once

class wxSizer;
class wxWindow;

// Moves the keyboard focus to window when it is on a control of sizer, which
// is about to be cleared with its controls. GTK leaves a window whose focused
// control goes with no focus at all, and then no key but a mnemonic reaches
// the program until the learner clicks.
void FocusOffSizer(wxSizer* sizer, wxWindow* window);
