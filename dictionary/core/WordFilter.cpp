/*
 * Turns one word into its look-up form or rejects it. The steps of Apply run in a fixed order: the
 * number test and the exclude patterns see the word after any lower-casing but with its ending
 * still on.
 */
#include "dictionary/core/WordFilter.h"

#include "data/LowerCase.h"
#include "dictionary/core/StarDictOptions.h"

#include <wx/filefn.h>

WordFilter::WordFilter(bool lowerCase, const wxString& exclude, const wxString& cut)
    : m_lowerCase(lowerCase),
      m_exclude(StarDictOptions::SplitList(exclude)),
      m_cut(StarDictOptions::SplitList(cut))
{
}

bool WordFilter::IsNumber(const wxString& word)
{
    if (word.empty())
        return false;
    size_t i = (word[0] == '+' || word[0] == '-') ? 1 : 0;
    for (; i < word.length(); ++i) {
        const wxUniChar c = word[i];
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool WordFilter::Apply(wxString& word) const
{
    if (m_lowerCase)
        MakeLowerCase(word);
    if (IsNumber(word))
        return false;
    for (const wxString& pattern : m_exclude) {
        if (wxMatchWild(pattern, word, false))
            return false;
    }
    // The first ending in list order that fits ends the loop: with "s;es", "boxes" becomes "boxe".
    for (const wxString& ending : m_cut) {
        if (word.length() >= ending.length() && word.EndsWith(ending)) {
            word.erase(word.length() - ending.length());
            word.Trim(true);
            break;
        }
    }
    return !word.empty();
}
