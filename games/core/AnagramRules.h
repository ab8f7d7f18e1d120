#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

// The word's characters, one a text, in character-code order (case-sensitive,
// equal characters side by side): the letter row of the Anagrams game.
wxArrayString SortedLetters(const wxString& word);

// The marks of an answer row.
struct AnagramCheck
{
    bool complete = false;   // every answer box holds a letter
    std::vector<bool> right; // per position, once complete
    bool solved = false;     // complete and equal to the word
};

// Checks the answer row's labels, left to right, against the word; an empty
// label is an answer box that holds no letter yet.
AnagramCheck CheckAnagram(const std::vector<wxString>& labels, const wxString& word);

// The letter box that a typed character takes from the letter row, given the
// row's labels with an empty one for each letter already in the answer: the
// first free box of that character, else the first free one of the same
// letter in the other case; -1 when the row has none.
int LetterForTypedChar(const std::vector<wxString>& freeLetters, wxUniChar typed);
