/*
 * Keeps the guesses for one word and derives both display lines from them. Guess files each new
 * character as a hit or a miss, and IsShown decides what WordLine reveals and whether IsSolved
 * holds.
 */
#include "games/core/HangmanRound.h"

#include <algorithm>

namespace {

bool Holds(const std::vector<wxUniChar>& list, wxUniChar c)
{
    return std::find(list.begin(), list.end(), c) != list.end();
}

} // namespace

void HangmanRound::Reset(const wxString& word)
{
    m_word = word;
    m_misses.clear();
    m_hits.clear();
    m_missCount = 0;
}

HangmanGuess HangmanRound::Guess(const wxString& text)
{
    if (m_missCount >= MaxMisses || text.empty())
        return HangmanGuess::Ignored;
    const wxUniChar guess = text[0];
    if (m_word.Find(guess) != wxNOT_FOUND) {
        // Repeats return before anything is stored, so a repeated miss costs nothing.
        if (Holds(m_hits, guess))
            return HangmanGuess::Repeat;
        m_hits.push_back(guess);
        return HangmanGuess::Hit;
    }
    if (Holds(m_misses, guess))
        return HangmanGuess::Repeat;
    m_misses.push_back(guess);
    ++m_missCount;
    return HangmanGuess::Miss;
}

bool HangmanRound::IsShown(wxUniChar c) const
{
    // The sixth miss reveals everything, so IsSolved is also true for a lost round; the miss count
    // tells the two apart.
    return m_missCount >= MaxMisses || Holds(m_hits, c);
}

wxString HangmanRound::MissesLine() const
{
    wxString line;
    for (wxUniChar c : m_misses)
        line << c << ' ';
    return line;
}

wxString HangmanRound::WordLine(size_t most) const
{
    wxString line;
    for (wxUniChar c : m_word) {
        // Tested before each addition, so the line ends at most two characters over most.
        if (line.length() > most)
            break;
        line << (IsShown(c) ? wxString(c) : wxString("_")) << ' ';
    }
    return line;
}

bool HangmanRound::IsSolved() const
{
    for (wxUniChar c : m_word) {
        if (!IsShown(c))
            return false;
    }
    return true;
}
