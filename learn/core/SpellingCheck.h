#pragma once

#include <wx/string.h>

// The check of the Spelling page's answer box at every change: what the box
// is to hold afterwards, its colour, and what the change means for booking.
struct SpellingCheck
{
    enum class Colour { Black, Blue, Red, Green };

    // The text that agrees with the target: the longest agreeing beginning,
    // or the whole target when the typed text completes it.
    wxString text;
    // The last colour set: black for a correct beginning, blue when a space
    // was replaced by the target's character, red when anything was removed,
    // green when the target is complete.
    Colour colour = Colour::Black;
    // A space at the end stood for another character of the target, which now
    // takes its place.
    bool helped = false;
    // Characters that did not agree were removed.
    bool cutBack = false;
    // The text now equals the target exactly.
    bool completed = false;

    // Checks the non-empty typed text against target. A typed space where the
    // target has a space is an ordinary correct character, not help.
    static SpellingCheck Of(const wxString& typed, const wxString& target);
};
