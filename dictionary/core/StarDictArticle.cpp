#include "dictionary/core/StarDictArticle.h"

#include "data/CData.h"
#include "data/LowerCase.h"
#include "dictionary/core/CharacterReferences.h"
#include "dictionary/core/ImportText.h"

#include <wx/wxcrt.h>

#include <algorithm>

namespace StarDictArticle {

namespace {

// Characters that end a line when one of them stands alone as a translation.
bool IsLineEnding(wxUniChar c)
{
    switch (c.GetValue()) {
    case '?': case '!': case '-': case '_': case '[': case ']': case '{': case '}':
    case '(': case ')': case '\'': case '"': case '~': case '^': case '<': case '>':
        return true;
    default:
        return false;
    }
}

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

void TrimBoth(wxString& text)
{
    text.Trim(true).Trim(false);
}

// What the toolkit's trim takes away: ASCII white space only.
bool IsTrimmed(wxChar c)
{
    return c < 127 && wxIsspace(c);
}

// The same trim on a range of characters.
void TrimSpan(const wxChar*& begin, const wxChar*& end)
{
    while (begin != end && IsTrimmed(*begin))
        ++begin;
    while (end != begin && IsTrimmed(end[-1]))
        --end;
}

// The next ";" or "," that cuts the text: the ";" that closes a character
// reference is part of it.
const wxChar* NextSeparator(const wxChar* p, const wxChar* end)
{
    for (; p != end; ++p) {
        if (*p == ';' || *p == ',')
            return p;
        if (*p == '&') {
            if (const wxChar* const after = CharacterReferenceEnd(p, end))
                p = after - 1;
        }
    }
    return end;
}

// Where the last ";" that cuts the text is; npos without one. Whether the
// text ends with a character reference.
size_t LastCuttingSemicolon(const wxString& text, bool& endsWithReference)
{
    const wxChar* const begin = text.wc_str();
    const wxChar* const end = begin + text.length();
    size_t last = wxString::npos;
    endsWithReference = false;
    for (const wxChar* p = begin; p != end; ++p) {
        if (*p == ';')
            last = size_t(p - begin);
        else if (*p == '&') {
            if (const wxChar* const after = CharacterReferenceEnd(p, end)) {
                p = after - 1;
                endsWithReference = after == end;
            }
        }
    }
    return last;
}

void RemoveWordsInPlace(wxString& text, const wxArrayString& list)
{
    for (const wxString& item : list) {
        if (!item.empty())
            text.Replace(item, wxString(), true);
    }
    TrimBoth(text);
}

// A piece that opens with "[" and holds a "]" carries a spelling: store it and
// leave the text after it.
bool TakeSpelling(wxString& piece, int foreignId)
{
    if (piece.empty() || piece[0] != '[')
        return false;
    const size_t close = piece.find(']');
    if (close == wxString::npos)
        return false;
    theData->SetSpelling(foreignId, ToUtf8(piece.substr(1, close - 1)));
    piece.erase(0, close + 1);
    piece.Trim(false);
    return true;
}

} // namespace

void ParseArticleLine(wxString line, int foreignId, bool& firstWordPending, bool& spellingPending,
                      const wxArrayString& ignoreList, const wxArrayString& lineStartList,
                      bool& headwordMatched, bool ignoreExpressions, bool changeIfSimilar,
                      const wxString& ignoreTill)
{
    const wxChar* const chars = line.wc_str();
    ParseArticleLine(chars, chars + line.length(), foreignId, firstWordPending, spellingPending, ignoreList,
                     lineStartList, headwordMatched, ignoreExpressions, changeIfSimilar, ignoreTill);
}

void ParseArticleLine(const wxChar* begin, const wxChar* end, int foreignId, bool& firstWordPending,
                      bool& spellingPending, const wxArrayString& ignoreList, const wxArrayString& lineStartList,
                      bool& headwordMatched, bool ignoreExpressions, bool changeIfSimilar,
                      const wxString& ignoreTill)
{
    // Reused from line to line: an article of thousands of lines would
    // otherwise cost an allocation for every line and every piece.
    static thread_local wxString line;
    static thread_local wxString piece;

    line.assign(begin, end);
    BlankControls(line);
    TrimBoth(line);
    if (line.empty())
        return;
    for (const wxString& start : lineStartList) {
        if (line.StartsWith(start))
            return;
    }
    if (!ignoreTill.empty()) {
        const size_t at = line.find(ignoreTill);
        if (at != wxString::npos) {
            line.erase(0, at + ignoreTill.length());
            line.Trim(false);
        }
    }

    if (!ignoreExpressions) {
        // Built once: a narrow text costs a conversion each time it becomes a string.
        static const wxString separators[] = {
            wxString(" - "),
            wxString(" ") + wxUniChar(0x2012) + " ",
            wxString(" ") + wxUniChar(0x2013) + " ",
        };
        for (const wxString& separator : separators) {
            const size_t at = line.find(separator);
            if (at == wxString::npos)
                continue;
            const wxString left = line.substr(0, at);
            wxString right = line.substr(at + separator.length());
            bool endsWithReference = false;
            LastCuttingSemicolon(right, endsWithReference);
            if (!right.empty() && right.Last() == ';' && !endsWithReference)
                right.RemoveLast();
            wxString text;
            const size_t semicolon = LastCuttingSemicolon(left, endsWithReference);
            if (semicolon == wxString::npos) {
                text = left;
                line.clear();
            } else {
                text = left.substr(semicolon + 1);
                text.Trim(false);
                line = left.substr(0, semicolon);
                line.Trim(true);
            }
            theData->AddExpression(foreignId, ToUtf8(text), ToUtf8(right));
            if (line.empty())
                return;
        }
    }

    if (!line.empty() && line[0] == '(' && line.Last() == ')')
        return;

    // The word's text matters only to an armed first-word check, which no
    // later step of this line can arm again.
    const wxString word = firstWordPending ? FromUtf8(theData->GetWordText(foreignId)) : wxString();
    if (firstWordPending && changeIfSimilar) {
        if (line == word) {
            headwordMatched = true;
            firstWordPending = false;
            return;
        }
        if (StripPunctuation(line) == StripPunctuation(word)) {
            const wxString newText = RemoveWords(line, ignoreList);
            if (!newText.empty())
                theData->RenameWord(foreignId, ToUtf8(newText));
            headwordMatched = true;
            firstWordPending = false;
            return;
        }
    }

    // The pieces are cut and trimmed on the line's characters; only what is
    // left of a piece is copied.
    const wxChar* const lineEnd = line.wc_str() + line.length();
    const wxChar* next = line.wc_str();
    while (next != lineEnd) {
        const wxChar* pieceBegin = next;
        const wxChar* pieceEnd = NextSeparator(pieceBegin, lineEnd);
        next = pieceEnd == lineEnd ? lineEnd : pieceEnd + 1;
        // An empty piece is no piece; one of spaces still uses up the checks.
        if (pieceBegin == pieceEnd)
            continue;
        TrimSpan(pieceBegin, pieceEnd);
        piece.assign(pieceBegin, pieceEnd);
        if (!ignoreList.empty())
            RemoveWordsInPlace(piece, ignoreList);
        if (firstWordPending) {
            if (LowerCase(piece).StartsWith(LowerCase(word))) {
                piece.erase(0, word.length());
                piece.Trim(false);
                headwordMatched = true;
            }
            firstWordPending = false;
            if (TakeSpelling(piece, foreignId))
                spellingPending = false;
        } else if (spellingPending) {
            TakeSpelling(piece, foreignId);
            spellingPending = false;
        }
        if (piece.empty())
            continue;
        if (piece.length() == 1 && IsLineEnding(piece[0]))
            return;
        theData->AddNative(foreignId, ToUtf8(piece));
    }
}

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
