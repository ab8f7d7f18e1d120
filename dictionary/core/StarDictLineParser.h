#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// Takes the lines of one StarDict article apart, one after the other, and
// adds their translations, expressions and spelling to a word (through
// theData); may give the word a new text. What carries over from line to
// line is held here: whether the first word and the spelling are still
// looked for, and whether the headword was met.
class StarDictLineParser
{
public:
    StarDictLineParser(const wxArrayString& ignoreList, const wxArrayString& lineStartList, bool ignoreExpressions,
                       bool changeIfSimilar, const wxString& ignoreTill);

    // Begins the lines of the word foreignId.
    void StartWord(int foreignId, bool firstWordPending, bool spellingPending);
    // Looks for the first word again, in the next line.
    void PendFirstWord() { m_firstWordPending = true; }

    void Parse(const wxString& line);
    // The same for the line from begin to end, which is not changed: the
    // import passes its lines where they lie in the article.
    void Parse(const wxChar* begin, const wxChar* end);

    bool FirstWordPending() const { return m_firstWordPending; }
    bool SpellingPending() const { return m_spellingPending; }
    bool HeadwordMatched() const { return m_headwordMatched; }

private:
    // Blanks, trims and cuts the line as the options say; false when
    // nothing is left to parse.
    bool PrepareLine(const wxChar* begin, const wxChar* end);
    // Adds the expressions of the line and leaves what stands before them;
    // false when nothing is left.
    bool TakeExpressions();
    // Whether the line is the headword itself, renaming the word where it
    // differs only in punctuation.
    bool MatchesHeadword(const wxString& word);
    void AddPieces(const wxString& word);
    bool TakeSpelling();

    const wxArrayString m_ignoreList;
    const wxArrayString m_lineStartList;
    const bool m_ignoreExpressions;
    const bool m_changeIfSimilar;
    const wxString m_ignoreTill;

    int m_foreignId = -1;
    bool m_firstWordPending = false;
    bool m_spellingPending = false;
    bool m_headwordMatched = false;
    // Reused from line to line: an article of thousands of lines would
    // otherwise cost an allocation for every line and every piece.
    wxString m_line;
    wxString m_piece;
};
