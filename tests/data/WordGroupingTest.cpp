/*
 * Takes a text through the steps that sort its words into groups, first one by one and then
 * together. TextWords cuts the text at its delimiters, WordFilter lowers, skips or shortens each
 * word, and WordGrouping looks up what is left: known words join a group, unknown ones are listed.
 * Group puts them all in one group, AutoGroup spreads them over numbered ones. The fixture fills
 * the dictionary first and reads the memberships back from the shared course data to compare.
 */
#include "dictionary/core/TextDecoder.h"
#include "dictionary/core/TextWords.h"
#include "dictionary/core/WordFilter.h"
#include "dictionary/core/WordGrouping.h"
#include "tests/support/DataTest.h"

#include <wx/arrstr.h>
#include <wx/tokenzr.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// Lets a failed check print the text itself. The test library finds it by the argument's
// namespace, so it has to stay outside the unnamed namespace below.
inline void PrintTo(const wxString& s, std::ostream* os)
{
    *os << '"' << s.ToStdString(wxConvUTF8) << '"';
}

namespace {

// The words of a toolkit string or of UTF-8 bytes, in order.
template <class Text> std::vector<wxString> WordsOf(const Text& text)
{
    std::vector<wxString> words;
    TextWords cutter(text);
    wxString word;
    while (cutter.Next(word))
        words.push_back(word);
    return words;
}

std::vector<wxString> Words(const wxString& text)
{
    return WordsOf(text);
}

std::vector<wxString> Utf8Words(const std::string& text)
{
    return WordsOf(text);
}

TEST(TextWords, Utf8TextGivesTheSameWords)
{
    for (const wchar_t* text : {L"don't well-known [x] a*b #1 «q» café", L"\\a/b\tc\rd\ne\"f(g)h{i}j<k>l:m;n.o,p!q?r|s t",
                                L" ,;..  ", L"", L"a\u00A0b\x0B", L"Člověk\U0001F600ж.über"}) {
        const wxString wide(text);
        // The toolkit's tokenizer at the same delimiters, empty words dropped.
        const wxArrayString tokens = wxStringTokenize(wide, "\\/\t\r\n\"(){}<>:;.,!?| ", wxTOKEN_STRTOK);
        const std::vector<wxString> expected(tokens.begin(), tokens.end());
        EXPECT_EQ(Utf8Words(wide.utf8_string()), expected) << wide.utf8_string();
        EXPECT_EQ(Words(wide), expected) << wide.utf8_string();
    }
    // A cutter of a toolkit string holds its text: a copy outlives the string.
    std::vector<TextWords> cutters;
    cutters.push_back(TextWords(wxString(L"Člověk dog")));
    TextWords copy = cutters.front();
    // The string was a temporary and the cutter copied from goes here, so the copy can read only
    // what it holds itself.
    cutters.clear();
    wxString word;
    ASSERT_TRUE(copy.Next(word));
    EXPECT_EQ(word, wxString(L"Člověk"));
    ASSERT_TRUE(copy.Next(word));
    EXPECT_EQ(word, "dog");
    EXPECT_FALSE(copy.Next(word));
    // A broken sequence is one replacement character; the cut goes on.
    EXPECT_EQ(Utf8Words("ab\xC3 cd\xE2\x82"), (std::vector<wxString>{L"ab\xFFFD", L"cd\xFFFD\xFFFD"}));
}

TEST(TextWords, CutsAtTheTwentyDelimitersOnly)
{
    EXPECT_EQ(Words(L"don't well-known [x] a*b #1 «q» café"),
              (std::vector<wxString>{"don't", "well-known", "[x]", "a*b", "#1", L"«q»", L"café"}));
    // Each of the twenty delimiters stands before one letter, so one that did not cut would leave
    // a longer word.
    EXPECT_EQ(Words("\\a/b\tc\rd\ne\"f(g)h{i}j<k>l:m;n.o,p!q?r|s t"),
              (std::vector<wxString>{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
                                     "p", "q", "r", "s", "t"}));
    EXPECT_EQ(Words(" ,;..  "), std::vector<wxString>{});
    EXPECT_EQ(Words(""), std::vector<wxString>{});
    EXPECT_EQ(Words(L"a\u00A0b\x0B"), std::vector<wxString>{L"a\u00A0b\x0B"});
}

struct FilterCase
{
    const wchar_t* word;
    bool lower;
    const char* exclude;
    const char* cut;
    const wchar_t* result; // null when the word is skipped
};

TEST(WordFilter, LowerNumbersExcludeAndCut)
{
    // Kept as a copy, since a later setlocale call may overwrite the string the pointer leads to.
    const std::string old = std::setlocale(LC_ALL, nullptr);
    // Lowering Č and Ä has to work without a locale chosen for these letters.
    std::setlocale(LC_ALL, "C");
    // At most one ending is cut: with "ing;s", sings loses its s and becomes sing, which is not
    // cut again to s. A word cut down to nothing is skipped, and white space left at the end goes
    // as well, so "ab\x0Bs" gives ab. A sign alone is skipped like a number.
    const FilterCase cases[] = {
        {L"Člověk", true, "", "", L"člověk"},
        {L"ÄPFEL", true, "", "", L"äpfel"},
        {L"Ж", false, "", "", L"Ж"},
        {L"42", true, "", "", nullptr},
        {L"-7", true, "", "", nullptr},
        {L"+", true, "", "", nullptr},
        {L"-", true, "", "", nullptr},
        {L"1st", true, "", "", L"1st"},
        {L"3D", false, "", "", L"3D"},
        {L"4x4", true, "", "", L"4x4"},
        {L"running", true, "*ing;*'d", "", nullptr},
        {L"I'd", false, "*ing;*'d", "", nullptr},
        {L"RUNNING", false, "*ing", "", L"RUNNING"}, // patterns are case-sensitive
        {L"cat", true, "c?t", "", nullptr},
        {L"cart", true, "c?t", "", L"cart"},
        {L"cat", true, " cat;;", "", L"cat"}, // a pattern beginning with a space never matches
        {L"walking", true, "", "ing;s", L"walk"},
        {L"sings", true, "", "ing;s", L"sing"},
        {L"s", true, "", "ing;s", nullptr},
        {L"books", true, "", "ing;s", L"book"},
        {L"ab\x0Bs", true, "", "s", L"ab"},
        {L"walking", true, "*ing", "ing", nullptr}, // exclude before cut
    };
    for (const FilterCase& c : cases) {
        WordFilter filter(c.lower, c.exclude, c.cut);
        wxString word = c.word;
        const bool kept = filter.Apply(word);
        EXPECT_EQ(kept, c.result != nullptr) << wxString(c.word).utf8_string();
        // An EXPECT goes on after a failure, so the null result has to be ruled out here before it
        // becomes a string.
        if (kept && c.result) {
            EXPECT_EQ(word, wxString(c.result)) << wxString(c.word).utf8_string();
        }
    }
    std::setlocale(LC_ALL, old.c_str());
}

// How many of words shuffled ones each group receives.
std::vector<int> GroupSizes(size_t words, int groups)
{
    std::vector<int> sizes(static_cast<size_t>(groups), 0);
    // Group numbers start at 1. The checked access throws for any number outside 1 to groups, so a
    // wrong number ends the test instead of writing past the sizes.
    for (size_t i = 0; i < words; ++i)
        ++sizes.at(static_cast<size_t>(WordGrouping::GroupNumber(i, words, groups) - 1));
    return sizes;
}

TEST(WordGrouping, NumbersGroupsByTheExtendedProduct)
{
    EXPECT_EQ(GroupSizes(10, 5), (std::vector<int>{2, 2, 2, 2, 2}));
    EXPECT_EQ(GroupSizes(2, 5), (std::vector<int>{1, 0, 1, 0, 0}));
    // Not an even three each: the first group takes a fourth word and the last is left with two,
    // and this split has to be kept.
    EXPECT_EQ(GroupSizes(30, 10), (std::vector<int>{4, 3, 3, 3, 3, 3, 3, 3, 3, 2}));
    EXPECT_EQ(GroupSizes(1, 100).front(), 1);
    EXPECT_EQ(GroupSizes(7, 2), (std::vector<int>{4, 3}));
}

class WordGroupingTest : public DataTest
{
protected:
    // Goes through texts, so the members come in dictionary order and a word never given to
    // Dictionary is not seen. The walk does not stop at a match: a word that had joined twice
    // would be listed twice.
    std::vector<wxString> Members(const wxString& group) const
    {
        std::vector<wxString> members;
        for (const wxString& text : texts) {
            const int id = data->FindWord(ToUtf8(text));
            LinkPosition it;
            while (data->NextGroupOf(it, id)) {
                if (FromUtf8(data->GetGroupName(it.Id())) == group)
                    members.push_back(text);
            }
        }
        return members;
    }
    void Dictionary(const std::vector<wxString>& words)
    {
        texts = words;
        for (const wxString& w : words)
            Word(w);
    }
    std::vector<wxString> texts;
};

TEST_F(WordGroupingTest, GroupCountsEveryOccurrenceAndListsUnknownWords)
{
    Dictionary({"the", "cat"});
    const wxString text = "The cat, the CAT; the dog.";

    WordFilter lower(true, "", "");
    WordGrouping grouping(lower);
    grouping.Group(text, "Pets");
    EXPECT_EQ(grouping.Count(), 5);
    EXPECT_EQ(Members("Pets"), (std::vector<wxString>{"the", "cat"}));
    EXPECT_EQ(grouping.Unknown(), std::vector<wxString>{"dog"});

    WordFilter asTyped(false, "", "");
    WordGrouping exact(asTyped);
    exact.Group(text, "Exact");
    EXPECT_EQ(exact.Count(), 3);
    // As typed, The and CAT no longer match. The unknown words come sorted with capitals first,
    // not in text order.
    EXPECT_EQ(exact.Unknown(), (std::vector<wxString>{"CAT", "The", "dog"}));
}

// A file's text is grouped from the UTF-8 it was decoded into, as a wide one is.
TEST_F(WordGroupingTest, DecodedFileIsGroupedWithoutAWideCopy)
{
    Dictionary({"the", L"über", L"člověk"});
    // 0xDC and 0xFC are Ü and ü in Latin-1 and not valid UTF-8 here, although that encoding is
    // named below. The literals are split because the b and e after the escape would be read as
    // more hex digits, and the null is added as a character because it would end the text of a
    // literal.
    std::string bytes = std::string("The \xDC" "ber-cat, the \xFC" "ber\r\n\xDC" "BER 42 dog") + '\0' + "the";
    DecodeTextToUtf8(bytes, "UTF-8");
    WordFilter lower(true, "", "");
    WordGrouping grouping(lower);
    grouping.Group(TextWords(bytes), "Book");
    // The, the, über, ÜBER and the one after the null, which therefore separates words; 42 is
    // skipped as a number.
    EXPECT_EQ(grouping.Count(), 5);
    EXPECT_EQ(Members("Book"), (std::vector<wxString>{"the", L"über"}));
    EXPECT_EQ(grouping.Unknown(), (std::vector<wxString>{"dog", L"über-cat"}));

    WordGrouping spread(lower);
    spread.AutoGroup(TextWords(bytes), "Part", 2);
    EXPECT_EQ(spread.Count(), 5);
    EXPECT_EQ(Members("Part 1").size() + Members("Part 2").size(), 2u);
}

TEST_F(WordGroupingTest, GroupWithoutWordsStillCreatesTheGroup)
{
    WordFilter filter(true, "", "");
    WordGrouping grouping(filter);
    grouping.Group("", "Empty");
    EXPECT_EQ(grouping.Count(), 0);
    EXPECT_NE(data->FindGroup("Empty"), -1);
}

TEST_F(WordGroupingTest, CutWordIsLookedUpEvenWhenTheWholeWordIsKnown)
{
    Dictionary({"book", "books", "walk"});
    WordFilter filter(true, "", "ing;s");
    WordGrouping grouping(filter);
    // books is looked up as book and walking as walk; s is cut to nothing and neither joins nor is
    // listed.
    grouping.Group("books walking sings s", "G");
    EXPECT_EQ(Members("G"), (std::vector<wxString>{"book", "walk"}));
    EXPECT_EQ(grouping.Unknown(), std::vector<wxString>{"sing"});
}

TEST_F(WordGroupingTest, AutoGroupSpreadsKnownWordsOverNumberedGroups)
{
    std::vector<wxString> words;
    wxString text;
    for (int i = 0; i < 10; ++i) {
        words.push_back(wxString::Format("w%d", i));
        text += wxString::Format("w%d W%d ", i, i);
    }
    Dictionary(words);
    text += "unknown Unknown 12";
    // Fixes the sequence rand gives, so that runs repeat.
    srand(7);
    WordFilter filter(true, "", "");
    WordGrouping grouping(filter);
    grouping.AutoGroup(text, "Verbs", 5);
    EXPECT_EQ(grouping.Count(), 20);
    EXPECT_EQ(grouping.Unknown(), std::vector<wxString>{"unknown"});
    EXPECT_EQ(grouping.NewGroups(),
              (std::vector<wxString>{"Verbs 1", "Verbs 2", "Verbs 3", "Verbs 4", "Verbs 5"}));
    size_t members = 0;
    for (const wxString& group : grouping.NewGroups()) {
        EXPECT_EQ(Members(group).size(), 2u) << group.utf8_string();
        members += Members(group).size();
    }
    EXPECT_EQ(members, words.size());
    EXPECT_EQ(data->FindGroup("Verbs"), -1);

    // An existing numbered group keeps its members and is not new.
    WordGrouping again(filter);
    again.AutoGroup("w1 w2", "Verbs", 5);
    EXPECT_EQ(again.NewGroups(), std::vector<wxString>{});
}

TEST_F(WordGroupingTest, AutoGroupWithoutKnownWordsCreatesNothing)
{
    WordFilter filter(true, "", "");
    WordGrouping grouping(filter);
    grouping.AutoGroup("nothing known here", "Verbs", 5);
    EXPECT_EQ(grouping.Count(), 0);
    EXPECT_TRUE(grouping.NewGroups().empty());
    // Unlike Group, which makes its group even for an empty text, AutoGroup makes none without a
    // known word.
    EXPECT_EQ(data->FindGroup("Verbs 1"), -1);
}

} // namespace
