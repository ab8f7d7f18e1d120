#include "games/core/AcrosticPuzzle.h"
#include "tests/support/DataTest.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

struct SearchResult
{
    int keyId = -1;
    wxString keyWord;
    std::vector<int> rows;
    int cursor = -1;
    std::vector<int> order;

    bool operator==(const SearchResult& other) const
    {
        return keyId == other.keyId && keyWord == other.keyWord && rows == other.rows && cursor == other.cursor &&
               order == other.order;
    }
};

SearchResult Indexed(CData& data)
{
    AcrosticPuzzle puzzle;
    const bool found = puzzle.Search(data);
    EXPECT_EQ(found, puzzle.GetKeyId() != -1);
    EXPECT_EQ(puzzle.RowCount(), puzzle.GetKeyWord().length());
    return {puzzle.GetKeyId(), puzzle.GetKeyWord(), puzzle.GetRowWords(), data.GetWordAt(-2), data.GetWordOrder()};
}

// The search as first written: every row of every key candidate walks the
// usable words of the order from the beginning.
SearchResult Walked(CData& data)
{
    data.ShuffleWords();
    int keyId = data.GetNextWord(true, -2);
    for (;;) {
        if (keyId == -1)
            return {-1, wxString(), {}, data.GetWordAt(-2), data.GetWordOrder()};
        const wxString key = FromUtf8(data.GetWordText(keyId));
        if (key.Find(' ') == wxNOT_FOUND && key.Find('-') == wxNOT_FOUND) {
            const size_t n = key.length();
            std::vector<int> rows;
            bool fits = true;
            for (size_t i = 0; i < n && fits; ++i) {
                int found = -1;
                for (int index = data.FindNextWordIndex(false, -1); index != -1;
                     index = data.FindNextWordIndex(false, index)) {
                    const int id = data.GetWordAt(index);
                    const wxString text = FromUtf8(data.GetWordText(id));
                    if (id != keyId && text[0] == key[i] && text.Last() == key[n - 1 - i] &&
                        std::find(rows.begin(), rows.end(), id) == rows.end()) {
                        found = id;
                        break;
                    }
                }
                if (found == -1)
                    fits = false;
                else
                    rows.push_back(found);
            }
            if (fits)
                return {keyId, key, rows, data.GetWordAt(-2), data.GetWordOrder()};
        }
        keyId = data.GetNextWord(true, -2);
    }
}

class AcrosticPuzzleTest : public DataTest
{
protected:
    int Learn(const wxString& text) { return Learn(*data, text); }
    static int Learn(CData& course, const wxString& text)
    {
        int id = -1;
        course.AddWord(ToUtf8(text), id);
        course.AddNative(id, ToUtf8("n " + text));
        return id;
    }
    wxString Text(int id) const { return FromUtf8(data->GetWordText(id)); }
    std::vector<wxString> Texts(const std::vector<int>& ids) const
    {
        std::vector<wxString> texts;
        for (int id : ids)
            texts.push_back(Text(id));
        return texts;
    }
};

} // namespace

TEST(AcrosticMiddle, AllButTheFirstAndLastCharacters)
{
    EXPECT_EQ(AcrosticPuzzle::MiddleOf("tuba"), "ub");
    EXPECT_EQ(AcrosticPuzzle::MiddleOf("ant"), "n");
    EXPECT_EQ(AcrosticPuzzle::MiddleOf("ab"), "");
    EXPECT_EQ(AcrosticPuzzle::MiddleOf("a"), "");
    EXPECT_EQ(AcrosticPuzzle::MiddleOf("ice cream"), "ce crea");
    EXPECT_EQ(AcrosticPuzzle::MiddleOf(L"\U0001D11Exy\U0001D11E"), "xy");
}

TEST_F(AcrosticPuzzleTest, KeysWhoseRowsAllFindAWord)
{
    struct Case
    {
        std::vector<const wchar_t*> words;
        const wchar_t* key;                // empty: no puzzle
        std::vector<const wchar_t*> rows; // the words of the rows, in row order
    };
    const std::vector<Case> cases = {
        // Every other candidate lacks a word for one of its rows.
        {{L"tea", L"tuba", L"else", L"ant"}, L"tea", {L"tuba", L"else", L"ant"}},
        // Words with a space or a hyphen are never keys, but may be rows.
        {{L"im", L"ice cream", L"maxi", L"well-known"}, L"im", {L"ice cream", L"maxi"}},
        {{L"ice cream", L"well-known", L"ice-cream"}, L"", {}},
        // ... also beside letters of several bytes: "\u00e9-a" would have its rows.
        {{L"\u00e9-a", L"\u00e9xa", L"-x-", L"a\u00e9"}, L"", {}},
        {{L"\u00e9ya", L"\u00e9xa", L"yxy", L"a\u00e9"}, L"\u00e9ya", {L"\u00e9xa", L"yxy", L"a\u00e9"}},
        // The key is never its own row: "ana" lacks a second a...a word, "a" has one.
        {{L"ana", L"nun"}, L"", {}},
        {{L"ana", L"nun", L"a"}, L"a", {L"ana"}},
        // Letters are case-sensitive.
        {{L"Tea", L"Tuba", L"else", L"anT"}, L"Tea", {L"Tuba", L"else", L"anT"}},
        {{L"Tea", L"tuba", L"else", L"anT"}, L"", {}},
        // Rows of the same letters take different words.
        {{L"abab", L"a-b", L"b-a", L"b a"}, L"", {}},
        // Fewer than two usable words.
        {{L"a"}, L"", {}},
        {{}, L"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.words.empty() ? "" : wxString(c.words[0]).utf8_string()));
        for (unsigned seed = 1; seed <= 8; ++seed) {
            Restart();
            for (const wchar_t* word : c.words)
                Learn(word);
            std::srand(seed);
            AcrosticPuzzle puzzle;
            EXPECT_EQ(puzzle.Search(*data), c.key[0] != 0);
            EXPECT_EQ(puzzle.GetKeyWord(), c.key);
            EXPECT_EQ(puzzle.GetKeyId(), c.key[0] != 0 ? data->FindWord(ToUtf8(c.key)) : -1);
            std::vector<wxString> rows(c.rows.begin(), c.rows.end());
            EXPECT_EQ(Texts(puzzle.GetRowWords()), rows);
            if (c.key[0] != 0) {
                EXPECT_EQ(data->GetWordAt(-2), puzzle.GetKeyId()); // the cursor rests on the key
                for (size_t i = 0; i < puzzle.RowCount(); ++i) {
                    EXPECT_EQ(Text(puzzle.GetRowWords()[i])[0], puzzle.FirstLetter(i));
                    EXPECT_EQ(Text(puzzle.GetRowWords()[i]).Last(), puzzle.LastLetter(i));
                }
            }
        }
    }
}

TEST_F(AcrosticPuzzleTest, RowsOfOnePairTakeDistinctWordsInTheOrdersSequence)
{
    for (const wchar_t* word : {L"abab", L"a-b", L"ax b", L"b-a", L"b a"})
        Learn(word);
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::srand(seed);
        AcrosticPuzzle puzzle;
        ASSERT_TRUE(puzzle.Search(*data));
        EXPECT_EQ(puzzle.GetKeyWord(), "abab");
        const std::vector<wxString> rows = Texts(puzzle.GetRowWords());
        EXPECT_EQ(std::set<wxString>({rows[0], rows[2]}), std::set<wxString>({"a-b", "ax b"}));
        EXPECT_EQ(std::set<wxString>({rows[1], rows[3]}), std::set<wxString>({"b-a", "b a"}));
        // The first of the two in the order takes the first of its rows.
        const std::vector<int>& order = data->GetWordOrder();
        auto place = [&](int id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
        EXPECT_LT(place(puzzle.GetRowWords()[0]), place(puzzle.GetRowWords()[2]));
        EXPECT_LT(place(puzzle.GetRowWords()[1]), place(puzzle.GetRowWords()[3]));
    }
}

TEST_F(AcrosticPuzzleTest, OnlyUsableWordsTakePart)
{
    Learn("tea");
    Learn("tuba");
    Learn("ant");
    int word = -1;
    data->AddWord("else", word); // no translation: never to learn
    EXPECT_FALSE(AcrosticPuzzle().Search(*data));
    data->AddNative(word, "sonst");
    data->SetNativeToLearn(data->FindNative(word, "sonst"), false); // known
    EXPECT_FALSE(AcrosticPuzzle().Search(*data));
    data->SetNativeToLearn(data->FindNative(word, "sonst"), true);
    AcrosticPuzzle puzzle;
    EXPECT_TRUE(puzzle.Search(*data));
    EXPECT_EQ(puzzle.GetKeyWord(), "tea");

    // Outside the active groups.
    int group = -1;
    data->AddGroup("g", group);
    for (const char* text : {"tea", "tuba", "ant"})
        data->SetWordGroup(data->FindWord(text), "g", true);
    data->SetActiveGroups("g");
    EXPECT_FALSE(AcrosticPuzzle().Search(*data));
}

// Small courses over a few letters, so that keys often fail and rows share
// their letters: the indexed search must give what the plain walk gives, for
// the key, the rows, the cursor and the order.
TEST(AcrosticSearchRandomised, SameResultAsThePlainWalk)
{
    TempHome home;
    const wchar_t letters[] = L"abcA -\u00e9";
    int puzzles = 0;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        std::srand(seed);
        const int count = std::rand() % 40;
        const int groupWords = std::rand() % 3; // 0: no active group
        CData indexed;
        CData walked;
        for (CData* course : {&indexed, &walked}) {
            int group = -1;
            course->AddGroup("g", group);
        }
        for (int w = 0; w < count; ++w) {
            wxString text;
            const int length = 1 + std::rand() % 5;
            for (int i = 0; i < length; ++i)
                text += letters[std::rand() % 7];
            const int kind = std::rand() % 8; // 0: no entry, 1: known, 2: outside the group
            for (CData* course : {&indexed, &walked}) {
                int id = -1;
                if (!course->AddWord(ToUtf8(text), id))
                    continue;
                if (kind != 0) {
                    int native = -1;
                    course->AddNative(id, "n", native);
                    course->SetNativeToLearn(native, kind != 1);
                }
                if (kind != 2)
                    course->SetWordGroup(id, "g", true);
            }
        }
        if (groupWords != 0) {
            indexed.SetActiveGroups("g");
            walked.SetActiveGroups("g");
        }
        for (int search = 0; search < 3; ++search) {
            const unsigned searchSeed = seed * 7 + static_cast<unsigned>(search);
            std::srand(searchSeed);
            const SearchResult fast = Indexed(indexed);
            std::srand(searchSeed);
            const SearchResult plain = Walked(walked);
            ASSERT_TRUE(fast == plain) << "seed " << seed << " search " << search << ": key " << fast.keyWord
                                       << " / " << plain.keyWord;
            puzzles += fast.keyId != -1;
        }
    }
    // The courses give both outcomes often.
    EXPECT_GT(puzzles, 200);
    EXPECT_LT(puzzles, 1000);
}

// Whether "Next" can ever show anything but the puzzle found.
TEST_F(AcrosticPuzzleTest, TheOnlyPuzzleOfACourse)
{
    struct Case
    {
        std::vector<const wchar_t*> words;
        bool only;
    };
    const std::vector<Case> cases = {
        {{L"tea", L"tuba", L"else", L"ant"}, true},
        // Eight words, one key that fits.
        {{L"tea", L"tuba", L"else", L"ant", L"house", L"dog", L"cat", L"bird"}, true},
        // Another word for the t...a row.
        {{L"tea", L"tuba", L"else", L"ant", L"tuna"}, false},
        // Another key: "at" takes "ant" and "tuba".
        {{L"tea", L"tuba", L"else", L"ant", L"at"}, false},
        // "ana" needs two a...a words and takes "a" and "aa"; the key "a"
        // takes one of them, "aa" as a key one of the others.
        {{L"ana", L"a", L"aa"}, false},
        // A key is never its own row word: "aa" as a key would need two
        // a...a words besides itself, and "a" has only "aa".
        {{L"a", L"aa", L"b"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(wxString(c.words.back()).utf8_string()));
        Restart();
        for (const wchar_t* word : c.words)
            Learn(word);
        for (unsigned seed = 1; seed <= 4; ++seed) {
            std::srand(seed);
            AcrosticPuzzle puzzle;
            ASSERT_TRUE(puzzle.Search(*data));
            EXPECT_EQ(puzzle.IsTheOnlyPuzzle(*data), c.only);
        }
    }
    // Without a puzzle there is no only one.
    Restart();
    Learn("ice cream");
    AcrosticPuzzle none;
    EXPECT_FALSE(none.Search(*data));
    EXPECT_FALSE(none.IsTheOnlyPuzzle(*data));
}

// Against every puzzle that many searches find: the course has one exactly
// when they all find the same.
TEST(AcrosticOnlyPuzzleRandomised, AgreesWithRepeatedSearches)
{
    TempHome home;
    const wchar_t letters[] = L"abc";
    for (unsigned seed = 1; seed <= 120; ++seed) {
        std::srand(seed);
        CData course;
        const int count = 2 + std::rand() % 10;
        for (int w = 0; w < count; ++w) {
            wxString text;
            const int length = 1 + std::rand() % 3;
            for (int i = 0; i < length; ++i)
                text += letters[std::rand() % 3];
            int id = -1;
            if (course.AddWord(ToUtf8(text), id))
                course.AddNative(id, "n");
        }
        std::set<std::vector<int>> found;
        AcrosticPuzzle first;
        bool only = false;
        for (unsigned search = 0; search < 200; ++search) {
            std::srand(seed * 1000 + search);
            AcrosticPuzzle puzzle;
            if (!puzzle.Search(course))
                break;
            std::vector<int> shown = puzzle.GetRowWords();
            shown.insert(shown.begin(), puzzle.GetKeyId());
            found.insert(shown);
            if (search == 0)
                only = puzzle.IsTheOnlyPuzzle(course);
        }
        if (found.empty())
            continue;
        EXPECT_EQ(only, found.size() == 1) << "seed " << seed << ": " << found.size() << " puzzles";
    }
}
