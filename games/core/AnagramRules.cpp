#include "games/core/AnagramRules.h"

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
        if (label.empty())
            return check;
        joined += label;
    }
    check.complete = true;
    for (size_t i = 0; i < labels.size(); ++i)
        check.right.push_back(i < word.length() && labels[i] == wxString(word[i]));
    check.solved = joined.length() == word.length() && joined == word;
    return check;
}
