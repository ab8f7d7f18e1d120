#pragma once

#include <wx/string.h>

#include <vector>

// What one guess did.
enum class HangmanGuess { Ignored, Hit, Miss, Repeat };

// One word of Hangman: the guesses so far and what the word line shows.
// A character is a code point; upper and lower case are different guesses.
class HangmanRound
{
public:
    static const int MaxMisses = 6;

    // Starts the word (empty when the order held none), with no guesses.
    void Reset(const wxString& word);

    // Takes the first character of text as a guess; an empty text, or any
    // text once six guesses have missed, is ignored.
    HangmanGuess Guess(const wxString& text);

    // Every wrong guess in order, each followed by a space.
    wxString MissesLine() const;
    // Every character of the word, or "_" while it is hidden, each followed
    // by a space; after the sixth miss the whole word shows. Of a longer
    // line only a little more than most characters is made, for a window
    // that shows no more than most of them.
    wxString WordLine(size_t most = wxString::npos) const;

    // No character is hidden any more (an empty word is solved).
    bool IsSolved() const;
    bool IsOver() const { return IsSolved() || m_missCount >= MaxMisses; }

    const wxString& GetWord() const { return m_word; }
    int GetMissCount() const { return m_missCount; }

private:
    bool IsShown(wxUniChar c) const;

    wxString m_word;
    std::vector<wxUniChar> m_misses;
    std::vector<wxUniChar> m_hits;
    int m_missCount = 0;
};
