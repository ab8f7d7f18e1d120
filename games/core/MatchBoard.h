#pragma once

#include "games/core/MatchCard.h"

#include <vector>

class CData;

// The cards of a Match board and the card turned up first. Pairs are native
// entries still to learn among the active words, each with its foreign word.
class MatchBoard
{
public:
    struct Size
    {
        const char* name; // as the size choice shows it, never translated
        int pairs;
        int columns;
    };
    // What turning a card up came to.
    enum class Turn
    {
        Ignored, // no such card
        Opened,  // the first of two: it waits for its partner
        NoMatch,
        Match,
    };

    // Every board size, in the order of the size choice.
    static const std::vector<Size>& Sizes();

    // Cards of the same foreign word on different sides.
    static bool IsPair(const MatchCard& a, const MatchCard& b);

    // Reshuffles the course's native order and counts the entries to learn:
    // with fewer than pairs, false and the board stays as it was, its open
    // card included. Otherwise deals pairs pairs from the order (fewer, should
    // the order give out), shuffles the cards and forgets the open card.
    bool Deal(CData& data, int pairs);

    // Turns card index up: the first of two becomes the open card, the second
    // is compared with it (the open card itself is no match). The open card
    // stays open until ForgetOpenCard.
    Turn TurnUp(int index);
    void ForgetOpenCard() { m_openCard = -1; }

    std::vector<MatchCard>& Cards() { return m_cards; }
    const std::vector<MatchCard>& Cards() const { return m_cards; }
    int OpenCard() const { return m_openCard; }

private:
    std::vector<MatchCard> m_cards;
    int m_openCard = -1;
};
