/*
 * Deals pairs of native and foreign cards and compares the cards turned up. Deal fills and
 * shuffles the board; TurnUp then remembers a first card and judges later ones against it until
 * the caller forgets it.
 */
#include "games/core/MatchBoard.h"

#include "data/CData.h"

#include <cstdlib>
#include <utility>

const std::vector<MatchBoard::Size>& MatchBoard::Sizes()
{
    // Twice the pairs divided by the columns gives the rows: "4x5" has 20 cards in 4 columns, so 5
    // rows.
    static const std::vector<Size> sizes = {
        {"3x4", 6, 3}, {"4x4", 8, 4}, {"4x5", 10, 4}, {"4x6", 12, 4}, {"5x6", 15, 5}, {"5x8", 20, 5}, {"5x10", 25, 5},
    };
    return sizes;
}

bool MatchBoard::IsPair(const MatchCard& a, const MatchCard& b)
{
    return a.pairId == b.pairId && a.side != b.side;
}

bool MatchBoard::Deal(CData& data, int pairs)
{
    // Runs before the count, so even a refused deal changes the native order.
    data.ShuffleNatives();
    if (data.CountNativesToLearn() < pairs)
        return false;
    // The open card is an index into m_cards and would point at an unrelated card after the
    // refill.
    m_openCard = -1;
    m_cards.clear();
    for (int pair = 0; pair < pairs; ++pair) {
        const int nativeId = data.NextNative(true);
        // The count said there are enough; should the order disagree, the board is smaller.
        if (nativeId == -1)
            break;
        const int wordId = data.GetNativeWordId(nativeId);
        m_cards.push_back({FromUtf8(data.GetNativeText(nativeId)), wordId, false, -1});
        m_cards.push_back({FromUtf8(data.GetWordText(wordId)), wordId, true, -1});
    }
    // Fisher-Yates shuffle: card i swaps with one of positions 0 to i, itself included.
    for (size_t i = 1; i < m_cards.size(); ++i)
        std::swap(m_cards[i], m_cards[static_cast<size_t>(std::rand()) % (i + 1)]);
    return true;
}

MatchBoard::Turn MatchBoard::TurnUp(int index)
{
    if (index < 0 || index >= static_cast<int>(m_cards.size()))
        return Turn::Ignored;
    if (m_openCard == -1) {
        m_openCard = index;
        return Turn::Opened;
    }
    return IsPair(m_cards[static_cast<size_t>(index)], m_cards[static_cast<size_t>(m_openCard)]) ? Turn::Match
                                                                                                  : Turn::NoMatch;
}
