/*
 * Plays a round on three letters of a source word. SetUp fixes the letters and empties both lists,
 * AddCandidate then fills the words to find, and Answer moves them to the answers. Candidates
 * offered before the first successful SetUp are dropped.
 */
#include "games/core/CatchwordRound.h"

bool CatchwordRound::Fits(const wxString& text, wxUniChar first, wxUniChar inner, wxUniChar last)
{
    const size_t length = text.length();
    if (length < 3 || text[0] != first || text[length - 1] != last)
        return false;
    for (size_t i = 1; i + 1 < length; ++i) {
        if (text[i] == inner)
            return true;
    }
    return false;
}

bool CatchwordRound::SetUp(const wxString& source, int random)
{
    const size_t length = source.length();
    if (length < 3)
        return false;
    m_first = source[0];
    // Stays strictly between first and last: length 5 and random 7 give 7 % 3 + 1 = 2.
    m_inner = source[static_cast<size_t>(random) % (length - 2) + 1];
    m_last = source[length - 1];
    m_remaining.clear();
    m_answers.clear();
    m_setUp = true;
    return true;
}

void CatchwordRound::AddCandidate(const wxString& text, int wordId)
{
    // A text added twice keeps one entry with the later id.
    if (m_setUp && Fits(text, m_first, m_inner, m_last))
        m_remaining[text] = wordId;
}

CatchwordRound::Outcome CatchwordRound::Answer(const wxString& typed)
{
    wxString text = typed;
    text.Trim(true).Trim(false);
    if (!m_setUp || text.length() < 3)
        return {CatchwordAnswer::Ignored};
    if (!Fits(text, m_first, m_inner, m_last))
        return {CatchwordAnswer::LettersWrong};
    // The answers list finds its rows without regard to case.
    for (size_t i = 0; i < m_answers.size(); ++i) {
        // Checked before the look-up because an accepted word has left m_remaining and would
        // otherwise count as NotInDictionary.
        if (m_answers[i].IsSameAs(text, false))
            return {CatchwordAnswer::AlreadyAnswered, -1, static_cast<int>(i)};
    }
    auto found = m_remaining.find(text);
    if (found == m_remaining.end())
        return {CatchwordAnswer::NotInDictionary};
    // Read before the erase, which invalidates the iterator.
    const int id = found->second;
    m_remaining.erase(found);
    m_answers.push_back(text);
    return {CatchwordAnswer::Accepted, id};
}

wxString CatchwordRound::LettersText() const
{
    if (!m_setUp)
        return wxString();
    wxString text;
    text << m_first << " - " << m_inner << " - " << m_last;
    return text;
}
