#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// The text operations on StarDict headwords and article lines.
namespace StarDictArticle {

// Removes every text from an opening mark to the next closing mark, both
// included; open and close are one character each.
void RemoveBracketed(wxString& text, const wxChar* open, const wxChar* close);

// The text without every occurrence of the listed texts, trimmed.
wxString RemoveWords(const wxString& text, const wxArrayString& list);
// The same on the text itself, which keeps its buffer.
void RemoveWordsInPlace(wxString& text, const wxArrayString& list);

// The characters of the text that count when two texts are compared for
// similarity.
wxString StripPunctuation(const wxString& text);

} // namespace StarDictArticle
