#pragma once

class wxButton;
class wxKeyEvent;
class wxWindow;

// GTK presses a button by its mnemonic through a quarter-second press
// animation and drops every further press of the key until it ends: keys
// typed while the window was busy, handled together afterwards, or a held
// Alt+N, were lost but the first. The button whose mnemonic an Alt+letter
// names is clicked here at once instead, each time.
//
// The button shown within window whose label's mnemonic is the letter of
// the key event (Alt and nothing else), when no other control shown there
// has that mnemonic; null otherwise, where GTK's own handling stays.
wxButton* MnemonicButton(wxWindow* window, const wxKeyEvent& event);
// Clicks button as a press of its mnemonic would.
void ClickButton(wxButton* button);
