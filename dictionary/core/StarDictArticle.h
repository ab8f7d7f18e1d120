#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// The text operations that turn the lines of a StarDict article into course
// content. They keep no state: what carries over from line to line is held by
// the caller in the three flags.
namespace StarDictArticle {

// Takes one line of an article apart and adds its translations, expressions
// and spelling to the word (through theData); may give the word a new text.
void ParseArticleLine(wxString line, int foreignId, bool& firstWordPending, bool& spellingPending,
                      const wxArrayString& ignoreList, const wxArrayString& lineStartList,
                      bool& headwordMatched, bool ignoreExpressions, bool changeIfSimilar,
                      const wxString& ignoreTill);
// The same for the line from begin to end, which is not changed: the import
// passes its lines where they lie in the article.
void ParseArticleLine(const wxChar* begin, const wxChar* end, int foreignId, bool& firstWordPending,
                      bool& spellingPending, const wxArrayString& ignoreList, const wxArrayString& lineStartList,
                      bool& headwordMatched, bool ignoreExpressions, bool changeIfSimilar,
                      const wxString& ignoreTill);

// Removes every text from an opening mark to the next closing mark, both
// included; open and close are one character each.
void RemoveBracketed(wxString& text, const wxChar* open, const wxChar* close);

// The text without every occurrence of the listed texts, trimmed.
wxString RemoveWords(const wxString& text, const wxArrayString& list);

// The characters of the text that count when two texts are compared for
// similarity.
wxString StripPunctuation(const wxString& text);

} // namespace StarDictArticle
