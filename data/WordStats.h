#pragma once

#include <wx/string.h>

// Counts of the whole course and of its active part, for the Progress page.
struct WordStats
{
    int words = 0;
    int knownWords = 0;
    int wordsWithoutNative = 0;
    int natives = 0;
    int knownNatives = 0;
    int expressions = 0;
    wxString activeGroupsText;
    int activeWords = 0;
    int knownActiveWords = 0;
    int activeNatives = 0;
    int knownActiveNatives = 0;
};
