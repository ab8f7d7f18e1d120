#include "games/core/GameWords.h"
#include "tests/support/DataTest.h"

#include <vector>

namespace {

// Words in insertion order (the order is not shuffled here): "ab" is short,
// "known" has no entry to learn, "other" lies outside the active group and
// "bare" has no entry at all.
class GameWordsTest : public DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        int group = -1;
        data->AddGroup("g", group);
        for (const char* text : {"ab", "cat", "known", "other", "bare", "dog"}) {
            const int id = Word(text);
            ids.push_back(id);
            if (wxString(text) != "bare")
                Native(id, wxString("n ") + text, wxString(text) != "known");
            if (wxString(text) != "other")
                data->SetWordGroup(id, "g", true);
        }
        data->SetActiveGroups("g");
    }

    int Id(const char* text) const { return data->FindWord(text); }

    std::vector<int> ids;
};

} // namespace

TEST_F(GameWordsTest, UsableWordsInOrderWithoutMovingTheCursor)
{
    EXPECT_EQ(UsableWordIds(*data), (std::vector<int>{Id("ab"), Id("cat"), Id("dog")}));
    EXPECT_EQ(data->GetWordAt(-2), -1);
    data->ClearActiveGroups();
    EXPECT_EQ(UsableWordIds(*data), (std::vector<int>{Id("ab"), Id("cat"), Id("other"), Id("dog")}));
}

TEST_F(GameWordsTest, NextWordPassesOverShortWordsAndRestartsOnce)
{
    // Catchword: three characters or more, round and round the order.
    EXPECT_EQ(NextWordRestartingOnce(*data, 3), Id("cat"));
    EXPECT_EQ(NextWordRestartingOnce(*data, 3), Id("dog"));
    EXPECT_EQ(NextWordRestartingOnce(*data, 3), Id("cat"));
    EXPECT_EQ(data->GetWordAt(-2), Id("cat")); // the cursor stays on the word taken

    // Anagrams: any length.
    data->ResetWordCursor();
    EXPECT_EQ(NextWordRestartingOnce(*data, 0), Id("ab"));
    data->ResetWordCursor();
    EXPECT_EQ(NextWordRestartingOnce(*data, 0), Id("ab"));

    // Anagrams passes over words of more letters than its row shows.
    data->ResetWordCursor();
    EXPECT_EQ(NextWordRestartingOnce(*data, 0, 2), Id("ab"));
    EXPECT_EQ(NextWordRestartingOnce(*data, 3, 3), Id("cat"));
    EXPECT_EQ(NextWordRestartingOnce(*data, 3, 3), Id("dog"));
    EXPECT_EQ(NextWordRestartingOnce(*data, 0, 1), -1);

    // Only short words: the order is searched twice, then nothing.
    EXPECT_EQ(NextWordRestartingOnce(*data, 4), -1);
    data->SetWordToLearn(Id("ab"), false);
    data->SetWordToLearn(Id("cat"), false);
    data->SetWordToLearn(Id("dog"), false);
    EXPECT_EQ(NextWordRestartingOnce(*data, 0), -1);
}
