#pragma once

#include <wx/string.h>

// One card of a Match board.
struct MatchCard
{
    wxString text;       // what the card shows face up: the entry's or the word's text
    int pairId = -1;     // the foreign word of the pair; both cards of a pair carry it
    bool side = false;   // false for the native card, true for the foreign card
    int controlId = -1;  // window id of the button that shows the card
};
