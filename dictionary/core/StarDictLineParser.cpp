#include "dictionary/core/StarDictLineParser.h"

#include "data/CData.h"
#include "data/LowerCase.h"
#include "dictionary/core/CharacterReferences.h"
#include "dictionary/core/ImportText.h"
#include "dictionary/core/StarDictArticle.h"

#include <wx/wxcrt.h>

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

} // namespace

StarDictLineParser::StarDictLineParser(const wxArrayString& ignoreList, const wxArrayString& lineStartList,
                                       bool ignoreExpressions, bool changeIfSimilar, const wxString& ignoreTill)
    : m_ignoreList(ignoreList),
      m_lineStartList(lineStartList),
      m_ignoreExpressions(ignoreExpressions),
      m_changeIfSimilar(changeIfSimilar),
      m_ignoreTill(ignoreTill)
{
}

void StarDictLineParser::StartWord(int foreignId, bool firstWordPending, bool spellingPending)
{
    m_foreignId = foreignId;
    m_firstWordPending = firstWordPending;
    m_spellingPending = spellingPending;
    m_headwordMatched = false;
}

void StarDictLineParser::Parse(const wxString& line)
{
    const wxChar* const chars = line.wc_str();
    Parse(chars, chars + line.length());
}

void StarDictLineParser::Parse(const wxChar* begin, const wxChar* end)
{
    if (!PrepareLine(begin, end))
        return;
    if (!m_ignoreExpressions && !TakeExpressions())
        return;
    if (!m_line.empty() && m_line[0] == '(' && m_line.Last() == ')')
        return;

    // The word's text matters only to an armed first-word check, which no
    // later step of this line can arm again.
    const wxString word = m_firstWordPending ? FromUtf8(theData->GetWordText(m_foreignId)) : wxString();
    if (m_firstWordPending && m_changeIfSimilar && MatchesHeadword(word)) {
        m_headwordMatched = true;
        m_firstWordPending = false;
        return;
    }
    AddPieces(word);
}

bool StarDictLineParser::PrepareLine(const wxChar* begin, const wxChar* end)
{
    m_line.assign(begin, end);
    BlankControls(m_line);
    m_line.Trim(true).Trim(false);
    if (m_line.empty())
        return false;
    for (const wxString& start : m_lineStartList) {
        if (m_line.StartsWith(start))
            return false;
    }
    if (!m_ignoreTill.empty()) {
        const size_t at = m_line.find(m_ignoreTill);
        if (at != wxString::npos) {
            m_line.erase(0, at + m_ignoreTill.length());
            m_line.Trim(false);
        }
    }
    return true;
}

bool StarDictLineParser::TakeExpressions()
{
    // Built once: a narrow text costs a conversion each time it becomes a string.
    static const wxString separators[] = {
        wxString(" - "),
        wxString(" ") + wxUniChar(0x2012) + " ",
        wxString(" ") + wxUniChar(0x2013) + " ",
    };
    for (const wxString& separator : separators) {
        const size_t at = m_line.find(separator);
        if (at == wxString::npos)
            continue;
        const wxString left = m_line.substr(0, at);
        wxString right = m_line.substr(at + separator.length());
        bool endsWithReference = false;
        LastCuttingSemicolon(right, endsWithReference);
        if (!right.empty() && right.Last() == ';' && !endsWithReference)
            right.RemoveLast();
        wxString text;
        const size_t semicolon = LastCuttingSemicolon(left, endsWithReference);
        if (semicolon == wxString::npos) {
            text = left;
            m_line.clear();
        } else {
            text = left.substr(semicolon + 1);
            text.Trim(false);
            m_line = left.substr(0, semicolon);
            m_line.Trim(true);
        }
        theData->AddExpression(m_foreignId, ToUtf8(text), ToUtf8(right));
        if (m_line.empty())
            return false;
    }
    return true;
}

bool StarDictLineParser::MatchesHeadword(const wxString& word)
{
    if (m_line == word)
        return true;
    if (StarDictArticle::StripPunctuation(m_line) != StarDictArticle::StripPunctuation(word))
        return false;
    const wxString newText = StarDictArticle::RemoveWords(m_line, m_ignoreList);
    if (!newText.empty())
        theData->RenameWord(m_foreignId, ToUtf8(newText));
    return true;
}

void StarDictLineParser::AddPieces(const wxString& word)
{
    // The pieces are cut and trimmed on the line's characters; only what is
    // left of a piece is copied.
    const wxChar* const lineEnd = m_line.wc_str() + m_line.length();
    const wxChar* next = m_line.wc_str();
    while (next != lineEnd) {
        const wxChar* pieceBegin = next;
        const wxChar* pieceEnd = NextSeparator(pieceBegin, lineEnd);
        next = pieceEnd == lineEnd ? lineEnd : pieceEnd + 1;
        // An empty piece is no piece; one of spaces still uses up the checks.
        if (pieceBegin == pieceEnd)
            continue;
        TrimSpan(pieceBegin, pieceEnd);
        m_piece.assign(pieceBegin, pieceEnd);
        if (!m_ignoreList.empty())
            StarDictArticle::RemoveWordsInPlace(m_piece, m_ignoreList);
        if (m_firstWordPending) {
            if (LowerCase(m_piece).StartsWith(LowerCase(word))) {
                m_piece.erase(0, word.length());
                m_piece.Trim(false);
                m_headwordMatched = true;
            }
            m_firstWordPending = false;
            if (TakeSpelling())
                m_spellingPending = false;
        } else if (m_spellingPending) {
            TakeSpelling();
            m_spellingPending = false;
        }
        if (m_piece.empty())
            continue;
        if (m_piece.length() == 1 && IsLineEnding(m_piece[0]))
            return;
        theData->AddNative(m_foreignId, ToUtf8(m_piece));
    }
}

// A piece that opens with "[" and holds a "]" carries a spelling: store it and
// leave the text after it.
bool StarDictLineParser::TakeSpelling()
{
    if (m_piece.empty() || m_piece[0] != '[')
        return false;
    const size_t close = m_piece.find(']');
    if (close == wxString::npos)
        return false;
    theData->SetSpelling(m_foreignId, ToUtf8(m_piece.substr(1, close - 1)));
    m_piece.erase(0, close + 1);
    m_piece.Trim(false);
    return true;
}
