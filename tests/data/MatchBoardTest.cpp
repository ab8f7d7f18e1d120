#include "games/core/MatchBoard.h"
#include "tests/support/DataTest.h"

#include <map>
#include <set>
#include <utility>

namespace {

// Entries still to learn: w1 has two, w2 to w4 one each, and a second word
// shares w2's translation text. "known" and "outside" give nothing to learn.
class MatchBoardTest : public DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        int group = -1;
        data->AddGroup("g", group);
        w1 = Learn("w1", {"one", "first"});
        w2 = Learn("w2", {"same"});
        w3 = Learn("w3", {"three"});
        w4 = Learn("w4", {"four"});
        w5 = Learn("w5", {"same"});
        Native(Learn("known", {}), "k", false);
        outside = Learn("outside", {"out"});
        for (int id : {w1, w2, w3, w4, w5, data->FindWord("known")})
            data->SetWordGroup(id, "g", true);
        data->SetActiveGroups("g");
    }

    int Learn(const char* text, std::initializer_list<const char*> natives)
    {
        const int id = Word(text);
        for (const char* native : natives)
            Native(id, native);
        return id;
    }

    // The entry a native card stands for.
    int EntryOf(const MatchCard& card) const
    {
        EXPECT_FALSE(card.side);
        return data->FindNative(card.pairId, ToUtf8(card.text));
    }

    int w1 = -1, w2 = -1, w3 = -1, w4 = -1, w5 = -1, outside = -1;
};

} // namespace

TEST(MatchBoardRule, PairsAreOneWordOnBothSides)
{
    struct Case
    {
        MatchCard a, b;
        bool pair;
    };
    const std::vector<Case> cases = {
        {{"one", 1, false}, {"w1", 1, true}, true},
        {{"w1", 1, true}, {"first", 1, false}, true},  // either entry of a word with two
        {{"one", 1, false}, {"first", 1, false}, false}, // two native cards never match
        {{"w1", 1, true}, {"w1", 1, true}, false},      // nor two foreign cards of one word
        {{"same", 2, false}, {"w5", 5, true}, false},   // the same text of another word
        {{"same", 2, false}, {"same", 5, false}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchBoard::IsPair(c.a, c.b), c.pair) << c.a.text << " / " << c.b.text;
        EXPECT_EQ(MatchBoard::IsPair(c.b, c.a), c.pair) << c.b.text << " / " << c.a.text;
    }
}

TEST_F(MatchBoardTest, DealsEveryEntryToLearnOnceWithItsWord)
{
    MatchBoard board;
    ASSERT_TRUE(board.Deal(*data, 6));
    ASSERT_EQ(board.Cards().size(), 12u);
    EXPECT_EQ(board.OpenCard(), -1);
    std::multiset<int> entries;
    std::map<int, int> foreignCards;
    for (const MatchCard& card : board.Cards()) {
        if (card.side) {
            EXPECT_EQ(card.text, FromUtf8(data->GetWordText(card.pairId)));
            ++foreignCards[card.pairId];
        } else {
            entries.insert(EntryOf(card));
        }
    }
    std::multiset<int> expected;
    for (int word : {w1, w2, w3, w4, w5}) {
        LinkPosition position;
        while (data->NextNativeOf(position, word))
            expected.insert(position.Id());
    }
    EXPECT_EQ(entries, expected);
    // One foreign card per pair: w1 has two.
    EXPECT_EQ(foreignCards, (std::map<int, int>{{w1, 2}, {w2, 1}, {w3, 1}, {w4, 1}, {w5, 1}}));
}

TEST_F(MatchBoardTest, SmallerBoardsTakeTheFirstEntriesOfTheShuffledOrder)
{
    data->ClearActiveGroups();
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        MatchBoard board;
        ASSERT_TRUE(board.Deal(*data, 3));
        std::vector<int> firsts;
        for (int id : data->GetNativeOrder()) {
            if (firsts.size() < 3 && data->IsNativeToLearn(id))
                firsts.push_back(id);
        }
        const std::set<int> expected(firsts.begin(), firsts.end());
        std::set<int> dealt;
        for (const MatchCard& card : board.Cards()) {
            if (!card.side)
                dealt.insert(EntryOf(card));
        }
        EXPECT_EQ(dealt, expected) << seed;
        // The native cursor rests on the last entry dealt.
        EXPECT_EQ(data->GetCurrentNative(), firsts.back()) << seed;
    }
}

TEST_F(MatchBoardTest, TooFewEntriesKeepTheBoardInPlay)
{
    MatchBoard board;
    EXPECT_FALSE(board.Deal(*data, 7)); // six entries to learn among the active words
    EXPECT_TRUE(board.Cards().empty());

    ASSERT_TRUE(board.Deal(*data, 6));
    ASSERT_EQ(board.TurnUp(4), MatchBoard::Turn::Opened);
    const std::vector<MatchCard> shown = board.Cards();
    data->SetNativeToLearn(data->FindNative(w3, "three"), false);
    EXPECT_FALSE(board.Deal(*data, 6));
    EXPECT_EQ(board.OpenCard(), 4);
    ASSERT_EQ(board.Cards().size(), shown.size());
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(board.Cards()[i].text, shown[i].text);
    // A size that fits again deals a new board and forgets the open card.
    ASSERT_TRUE(board.Deal(*data, 5));
    EXPECT_EQ(board.Cards().size(), 10u);
    EXPECT_EQ(board.OpenCard(), -1);
}

TEST_F(MatchBoardTest, TurningCardsUp)
{
    MatchBoard board;
    ASSERT_TRUE(board.Deal(*data, 6));
    const std::vector<MatchCard>& cards = board.Cards();
    auto partnerOf = [&](int k) {
        for (size_t i = 0; i < cards.size(); ++i) {
            if (MatchBoard::IsPair(cards[i], cards[static_cast<size_t>(k)]))
                return static_cast<int>(i);
        }
        return -1;
    };
    auto strangerOf = [&](int k) {
        for (size_t i = 0; i < cards.size(); ++i) {
            if (static_cast<int>(i) != k && !MatchBoard::IsPair(cards[i], cards[static_cast<size_t>(k)]))
                return static_cast<int>(i);
        }
        return -1;
    };
    using T = MatchBoard::Turn;
    EXPECT_EQ(board.TurnUp(-1), T::Ignored);
    EXPECT_EQ(board.TurnUp(12), T::Ignored);
    EXPECT_EQ(board.OpenCard(), -1);

    EXPECT_EQ(board.TurnUp(0), T::Opened);
    EXPECT_EQ(board.OpenCard(), 0);
    EXPECT_EQ(board.TurnUp(0), T::NoMatch); // the open card compared with itself
    EXPECT_EQ(board.OpenCard(), 0);         // open until the comparison is over
    board.ForgetOpenCard();

    EXPECT_EQ(board.TurnUp(3), T::Opened);
    EXPECT_EQ(board.TurnUp(strangerOf(3)), T::NoMatch);
    board.ForgetOpenCard();
    EXPECT_EQ(board.TurnUp(3), T::Opened);
    EXPECT_EQ(board.TurnUp(partnerOf(3)), T::Match);
}
