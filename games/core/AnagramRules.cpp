/*
 * Turns a word into its sorted letter row, marks a full answer row position by position, and finds
 * the free letter for a typed character. None of the functions keeps state between calls.
 */
#include "games/core/AnagramRules.h"

#include "data/LowerCase.h"

wxArrayString SortedLetters(const wxString& word)
{
    wxArrayString letters;
    for (wxUniChar c : word)
        letters.Add(wxString(c));
    letters.Sort();
    return letters;
}

AnagramCheck CheckAnagram(const std::vector<wxString>& labels, const wxString& word)
{
    AnagramCheck check;
    wxString joined;
    for (const wxString& label : labels) {
        // One empty box ends the check with right still empty, so test complete before indexing
        // right.
        if (label.empty())
            return check;
        joined += label;
    }
    check.complete = true;
    // Labels beyond the word's end are marked false instead of reading past it.
    for (size_t i = 0; i < labels.size(); ++i)
        check.right.push_back(i < word.length() && labels[i] == wxString(word[i]));
    check.solved = joined.length() == word.length() && joined == word;
    return check;
}

int LetterForTypedChar(const std::vector<wxString>& freeLetters, wxUniChar typed)
{
    const wxString exact(typed);
    // With "h" and "H" free, a typed "H" takes index 1.
    for (size_t i = 0; i < freeLetters.size(); ++i) {
        if (freeLetters[i] == exact)
            return static_cast<int>(i);
    }
    // A learner who types "haus" for "Haus" means its capital H.
    const wxString lower = LowerCase(exact);
    for (size_t i = 0; i < freeLetters.size(); ++i) {
        if (!freeLetters[i].empty() && LowerCase(freeLetters[i]) == lower)
            return static_cast<int>(i);
    }
    return -1;
}
