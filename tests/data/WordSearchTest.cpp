#include "dictionary/core/WordSearch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

WordSearch Rows(const std::vector<wxString>& texts)
{
    WordSearch search;
    search.Assign(texts);
    return search;
}

} // namespace

TEST(WordSearch, ChoosesTheRowATextLeadsTo)
{
    struct Case
    {
        std::vector<wxString> rows;
        wxString query;
        int row;
    };
    const std::vector<wxString> abc = {"a", "ab", "abc"};
    const std::vector<Case> cases = {
        {abc, "ab", 1},
        {abc, "abz", 1},              // ab and abc share two characters; ab comes first
        {abc, "abcd", 2},
        {abc, "b", -1},               // no row shares the first character
        {abc, "  ab", 1},             // leading blanks are dropped
        {abc, "\t\nab", 1},
        {abc, "ab ", 1},              // a trailing blank stays: chosen by beginning, not equality
        {abc, "a", 0},
        {abc, "", -1},
        {abc, "   ", -1},
        {{"ab", "abc", "b"}, "abc", 1},
        {{"abcd", "x", "ab"}, "ab", 2},   // equality wins over an earlier longer match
        {{"abcd", "x", "ab"}, "abc", 0},
        {{"Ab", "ab"}, "ab", 1},          // case matters
        {{"Ab"}, "ab", -1},
        {{"Ab", "Abc"}, "ABC", 0},    // "A" is shared, "AB" is not
        {{"ax", "ay", "abc", "abd"}, "abz", 2},
        {{"b", "ba", "a"}, "bb", 0},
        {{}, "a", -1},
        {{L"\u00e4pfel", L"\u00e4rger"}, L"\u00e4r", 1},
        {{"a", "a b"}, " a b", 1},
        {{"x"}, "x", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rows(c.rows).Find(c.query), c.row) << "query [" << c.query << "]";
}

TEST(WordSearch, FollowsTheRowsAsTheyChange)
{
    WordSearch search = Rows({"a", "ab", "abc"});
    search.Append("abd");
    EXPECT_EQ(search.Find("abd"), 3);
    search.SetText(1, "zz");
    EXPECT_EQ(search.Find("ab"), 2);
    EXPECT_EQ(search.Find("zz"), 1);
    search.Remove(0);
    ASSERT_EQ(search.GetCount(), 3u);
    EXPECT_EQ(search.GetText(0), "zz");
    EXPECT_EQ(search.Find("abd"), 2);
    search.Remove(7); // out of range: nothing happens
    search.SetText(7, "q");
    EXPECT_EQ(search.GetCount(), 3u);
    EXPECT_EQ(search.Find("q"), -1);
}
