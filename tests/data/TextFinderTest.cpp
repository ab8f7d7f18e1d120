/*
 * Runs finders through several requests in a row, since what a request gives depends on those
 * before it. Request makes a single call and, when it found something, copies the offset and the
 * matched text into a Step; Starts repeats the same request and gathers the offsets until another
 * result ends the run. A finder keeps its place between calls, so independent cases take a new
 * one.
 */
#include "dictionary/core/TextFinder.h"
#include "tests/support/TestLog.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Result = TextFinder::Result;

// One request: what it gave, and the matched text when it found one.
struct Step
{
    Result result;
    // An offset only when result is Found; otherwise it stays 0.
    size_t start = 0;
    wxString match;
};

Step Request(TextFinder& finder, const wxString& text, const wxString& query, bool wholeWord = false,
             bool matchCase = false)
{
    Step step;
    step.result = finder.Find(text, query, wholeWord, matchCase);
    if (step.result == Result::Found) {
        step.start = finder.MatchStart();
        step.match = text.Mid(finder.MatchStart(), finder.MatchLength());
    }
    return step;
}

// end is written only when a request gives something other than Found; after 20 matches in a row
// it keeps the caller's value.
std::vector<size_t> Starts(TextFinder& finder, const wxString& text, const wxString& query, bool wholeWord,
                           bool matchCase, Result* end = nullptr)
{
    std::vector<size_t> starts;
    // The limit is needed because an empty match does not advance: a pattern such as "a*" on "bbb"
    // would be Found for ever.
    for (int i = 0; i < 20; ++i) {
        const Step step = Request(finder, text, query, wholeWord, matchCase);
        if (step.result != Result::Found) {
            if (end)
                *end = step.result;
            break;
        }
        starts.push_back(step.start);
    }
    return starts;
}

TEST(TextFinder, WholeWordAndPlainSearchWrapAfterTheLastMatch)
{
    const wxString text = "cat catalog cat";
    TextFinder finder;
    Result end = Result::Found;
    EXPECT_EQ(Starts(finder, text, "cat", true, false, &end), (std::vector<size_t>{0, 12}));
    EXPECT_EQ(end, Result::NoMoreMatches);
    // The next request starts again at the top.
    EXPECT_EQ(Request(finder, text, "cat", true).start, 0u);

    TextFinder plain;
    EXPECT_EQ(Starts(plain, text, "Cat", false, false, &end), (std::vector<size_t>{0, 4, 12}));
    EXPECT_EQ(end, Result::NoMoreMatches);
    TextFinder cased;
    EXPECT_EQ(Request(cased, text, "Cat", false, true).result, Result::NoMatch);
}

TEST(TextFinder, WholeWordsOfEveryScript)
{
    const wxString text = wxString::FromUTF8("Das Über über čna na кот котик кот");
    TextFinder finder;
    EXPECT_EQ(Starts(finder, text, wxString::FromUTF8("über"), true, false), (std::vector<size_t>{4, 9}));
    TextFinder na;
    EXPECT_EQ(Starts(na, text, "na", true, false), (std::vector<size_t>{18}));
    TextFinder cat;
    EXPECT_EQ(Starts(cat, text, wxString::FromUTF8("кот"), true, true), (std::vector<size_t>{21, 31}));
}

TEST(TextFinder, AlternationStaysInsideTheWordBoundaries)
{
    TextFinder finder;
    // Boundaries tied only to the outer ends would mean cat after a boundary or dog before one,
    // and so also take "dog" at 3 in hotdog and "cat" at 7 in cats.
    EXPECT_EQ(Starts(finder, "hotdog cats dog cat", "cat|dog", true, false), (std::vector<size_t>{12, 16}));
}

TEST(TextFinder, OptionChangeRestartsAtTheTop)
{
    const wxString text = "a b a b";
    TextFinder finder;
    EXPECT_EQ(Request(finder, text, "a").start, 0u);
    EXPECT_EQ(Request(finder, text, "a").start, 4u);
    EXPECT_EQ(Request(finder, text, "a", true).start, 0u);
    EXPECT_EQ(Request(finder, text, "b", true).start, 2u);
}

TEST(TextFinder, BadPatternShowsOnlyTheProgramsMessage)
{
    TestLog log;
    const wxString text = "a( b";
    TextFinder finder;
    EXPECT_EQ(Request(finder, text, "b").start, 3u);
    EXPECT_EQ(Request(finder, text, "a(").result, Result::InvalidPattern);
    EXPECT_EQ(Request(finder, text, "a(").result, Result::InvalidPattern);
    // Sound when wrapped in the whole-word group, but not on its own.
    EXPECT_EQ(Request(finder, text, "a)(b", true).result, Result::InvalidPattern);
    EXPECT_EQ(Request(finder, text, "a\\(").start, 0u);
    log.CheckNoUnexpectedErrors();
}

TEST(TextFinder, LinesAndTheSearchedPart)
{
    TextFinder finder;
    const wxString text = "ab\nab";
    EXPECT_EQ(Request(finder, text, "^ab$").start, 0u);
    EXPECT_EQ(Request(finder, text, "^ab$").start, 3u);
    TextFinder dot;
    // The dot does not match the line feed between b and a.
    EXPECT_EQ(Request(dot, text, "b.a").result, Result::NoMatch);
    // The rest of the text is searched on its own, so "^" matches where it starts.
    TextFinder start;
    EXPECT_EQ(Request(start, "xaxa", "xa").start, 0u);
    // The new query goes back to the top; going on after the match at 0 would give 2 at once.
    EXPECT_EQ(Request(start, "xaxa", "^xa").start, 0u);
    EXPECT_EQ(Request(start, "xaxa", "^xa").start, 2u);
}

TEST(TextFinder, EmptyMatchDoesNotAdvanceAndShorterTextEndsTheSearch)
{
    TextFinder finder;
    EXPECT_EQ(Request(finder, "bbb", "a*").match, "");
    EXPECT_EQ(Request(finder, "bbb", "a*").start, 0u);

    TextFinder shorter;
    EXPECT_EQ(Request(shorter, "one two three", "three").start, 8u);
    // The last match ended at 13, past the end of this text of 3 characters; a match came before,
    // so the result is NoMoreMatches and not NoMatch.
    EXPECT_EQ(Request(shorter, "one", "three").result, Result::NoMoreMatches);
    EXPECT_EQ(Request(shorter, "", "x").result, Result::NoMatch);
    EXPECT_EQ(Request(shorter, "x", "").result, Result::NoQuery);
}

} // namespace
