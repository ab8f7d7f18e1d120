#pragma once

#include <wx/string.h>

#include <map>
#include <vector>

// What an answer typed in Catchword came to.
enum class CatchwordAnswer
{
    Ignored,         // no round yet, or fewer than three characters
    LettersWrong,    // does not start, contain and end with the round's letters
    AlreadyAnswered, // in the answers already, letter case aside
    NotInDictionary, // no usable word of the course with exactly this text fits
    Accepted,
};

// One round of Catchword: three letters of a source word and the usable
// words of the course that fit them. Characters are code points and every
// comparison is exact, except the look-up among the answers given.
class CatchwordRound
{
public:
    struct Outcome
    {
        CatchwordAnswer kind;
        int wordId = -1;      // the accepted word
        int answerIndex = -1; // the answer that was given already
    };

    // Whether text starts with first, holds inner between its first and last
    // characters, and ends with last.
    static bool Fits(const wxString& text, wxUniChar first, wxUniChar inner, wxUniChar last);

    // Takes the letters of source: its first and last characters and the one
    // at position random % (length - 2) + 1. A source shorter than three
    // characters sets up nothing and gives false.
    bool SetUp(const wxString& source, int random);
    // Keeps a usable word of the course among the words to find when it fits.
    void AddCandidate(const wxString& text, int wordId);

    // Checks an answer, trimmed at both ends; an accepted word moves from the
    // words to find to the end of the answers.
    Outcome Answer(const wxString& typed);

    bool IsSetUp() const { return m_setUp; }
    wxUniChar GetFirst() const { return m_first; }
    wxUniChar GetInner() const { return m_inner; }
    wxUniChar GetLast() const { return m_last; }
    // The letters as shown: "c - a - t".
    wxString LettersText() const;
    // The fitting words not found yet, by text in character-code order.
    const std::map<wxString, int>& GetRemaining() const { return m_remaining; }
    const std::vector<wxString>& GetAnswers() const { return m_answers; }

private:
    bool m_setUp = false;
    wxUniChar m_first;
    wxUniChar m_inner;
    wxUniChar m_last;
    std::map<wxString, int> m_remaining;
    std::vector<wxString> m_answers;
};
