/*
 * Cuts bracketed parts, listed words or punctuation out of a text by plain scanning, with no state
 * kept between calls, either in the caller's string or in a new one.
 */
#include "dictionary/core/StarDictArticle.h"

namespace StarDictArticle {

namespace {

bool IsSimilarityCharacter(wxUniChar c)
{
    switch (c.GetValue()) {
    case ' ': case '<': case '>': case '(': case ')': case '{': case '}': case '"':
    case '\'': case '-': case '?': case '!': case ':': case ';': case ',': case '.':
        return true;
    default:
        return false;
    }
}

} // namespace

void RemoveBracketed(wxString& text, const wxChar* open, const wxChar* close)
{
    // Each removal leaves no opening mark before the place where it was, so
    // searching on from there finds what a search from the start would.
    const size_t first = text.find(open);
    if (first == wxString::npos)
        return;
    wxString result;
    size_t from = 0;
    size_t at = first;
    while (at != wxString::npos) {
        // Pairs do not nest: with round brackets, "a(b(c)d)e" loses "(b(c)" and becomes "ad)e". An
        // opening mark with no closing one after it stays, with the text behind it.
        const size_t end = text.find(close, at + 1);
        if (end == wxString::npos)
            break;
        result.append(text, from, at - from);
        from = end + 1;
        at = text.find(open, from);
    }
    result.append(text, from, wxString::npos);
    text.swap(result);
}

void RemoveWordsInPlace(wxString& text, const wxArrayString& list)
{
    for (const wxString& item : list) {
        // Items are removed in list order, so with "a" before "ab" the text "ab" leaves "b".
        // Replace needs a non-empty text to search for.
        if (!item.empty())
            text.Replace(item, wxString(), true);
    }
    text.Trim(true).Trim(false);
}

wxString RemoveWords(const wxString& text, const wxArrayString& list)
{
    wxString result = text;
    RemoveWordsInPlace(result, list);
    return result;
}

wxString StripPunctuation(const wxString& text)
{
    wxString result;
    result.reserve(text.length());
    for (wxUniChar c : text) {
        if (!IsSimilarityCharacter(c))
            result += c;
    }
    return result;
}

} // namespace StarDictArticle
