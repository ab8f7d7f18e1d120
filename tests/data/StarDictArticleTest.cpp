/*
 * Checks how one line of a dictionary article is taken apart into a word's spelling, translations
 * and expressions, and the text functions used on articles. The parser tests add a word to the
 * fixture's data, start a parser on its id with two pending checks, parse one line and read the
 * word back as flat strings. StartWord has to come before Parse, as it says which word the line
 * belongs to and which checks are armed. The text tests need no data and run small tables through
 * functions that change or return a string.
 */
#include "dictionary/core/CharacterReferences.h"
#include "dictionary/core/StarDictArticle.h"
#include "dictionary/core/StarDictLineParser.h"
#include "dictionary/core/StarDictOptions.h"
#include "tests/support/DataTest.h"

using namespace StarDictArticle;

namespace {

// What a word holds: its text, spelling, translations joined by "|" and
// expressions as "text=translation" joined by "|".
struct WordContent
{
    wxString text;
    wxString spelling;
    wxString natives;
    wxString expressions;
};

// Flattens a stored word so that a table row can state it in a few strings. A new LinkPosition
// stands before the first link, and each call moves it on until there is none left, so the pieces
// are joined in the order of the links. The "|" is put in before a piece once the string has
// something in it, which leaves none at the front or the end. The id has to be that of an existing
// word.
WordContent ContentOf(const CData& data, int id)
{
    WordContent c;
    ForeignWord word;
    data.GetWord(id, word);
    c.text = FromUtf8(word.text);
    c.spelling = FromUtf8(word.spelling);
    LinkPosition n;
    while (data.NextNativeOf(n, id))
        c.natives += (c.natives.empty() ? "" : "|") + FromUtf8(data.GetNativeText(n.Id()));
    LinkPosition e;
    while (data.NextExpressionOf(e, id))
        c.expressions += (c.expressions.empty() ? "" : "|") + FromUtf8(data.GetExpressionText(e.Id())) + "=" +
                         FromUtf8(data.GetExpressionTranslation(e.Id()));
    return c;
}

// Adds nothing to DataTest, which brings the data; it gives these tests a suite name of their own.
class StarDictArticleTest : public DataTest
{
};

} // namespace

// A row gives the parser's settings, the state it starts in and one line, then what the line
// leaves in the word and in the parser. The flags are compared as well as the word, because they
// outlive the line and decide how the next one is read.
TEST_F(StarDictArticleTest, ParseLine)
{
    // Made from code points, as the dashes and the plain hyphen are hard to tell apart in the
    // source.
    const wxString figureDash = wxString(wxUniChar(0x2012));
    const wxString enDash = wxString(wxUniChar(0x2013));
    struct Case
    {
        const char* what;
        wxString word;
        wxString line;
        // When armed, the headword is taken off the front of the first piece in any letter case:
        // "haustür" under "Haus" leaves "tür". The first piece uses the check up whether it
        // matched or not, so "home, haus" keeps "haus".
        bool first;    // firstWordPending before
        // While set, a leading "[...]" becomes the spelling. The first piece clears it, so "y, [x]
        // z" keeps its brackets as text. Lines that give no piece, such as blank, wholly bracketed
        // or ignored ones, leave it set for the next line.
        bool spelling; // spellingPending before
        // When false, a dash with white space on both sides makes an expression. Its left part
        // reaches back to the last semicolon: "house, home; das Haus - the house" gives two
        // translations and a pair, while "big house, home - the house" gives one pair with the
        // comma inside.
        bool ignoreExpressions;
        // Lets a line that differs from the headword only in punctuation and spaces rename the
        // word: "a-b c!" with "!" ignored turns "abc" into "a-b c". It needs the first-word check
        // armed. If the ignore list leaves nothing of the line, the word keeps its text but the
        // line still counts as matched.
        bool changeIfSimilar;
        // Taken out wherever it occurs, also inside a word: with "1." in the list, "11." leaves
        // "1".
        wxString ignore;      // ignore list text
        // A line that begins with one of these pieces is dropped whole. The pieces keep their
        // spaces, so " #" does not match "#note".
        wxString lineStart;   // line-start list text
        // The line is cut up to the end of this text: with "=>", "n. => house, home" leaves
        // "house, home".
        wxString ignoreTill;
        WordContent expected; // text, spelling, natives, expressions
        bool firstAfter;
        bool spellingAfter;
        bool matched;
    };
    // Some rows rest on small differences. A piece that is a lone hyphen ends the line, so "one,
    // -, two" gives "one", but a lone en dash, full stop or colon is kept. The literal "c\x01"
    // "d\x7f" is in two parts because d is a hex digit and would be read as part of the first
    // escape.
    const std::vector<Case> cases = {
        {"transcription only", "haus", L"[haʊs]", false, true, true, false, "", "", "",
         {"haus", L"haʊs", "", ""}, false, false, false},
        {"empty transcription", "haus", "[] house", false, true, true, false, "", "", "",
         {"haus", "", "house", ""}, false, false, false},
        {"white space only", "haus", " \t\r ", false, true, true, false, "", "", "",
         {"haus", "", "", ""}, false, true, false},
        {"expression after semicolon", "haus", "house, home; das Haus - the house", false, false, false, false,
         "", "", "", {"haus", "", "house|home", "das Haus=the house"}, false, false, false},
        {"expression without semicolon", "haus", "big house, home - the house", false, false, false, false, "",
         "", "", {"haus", "", "", "big house, home=the house"}, false, false, false},
        {"expressions ignored", "haus", "house, home; das Haus - the house", false, false, true, false, "", "",
         "", {"haus", "", "house|home|das Haus - the house", ""}, false, false, false},
        {"translation loses one trailing semicolon", "haus", "a - b;;", false, false, false, false, "", "", "",
         {"haus", "", "", "a=b;"}, false, false, false},
        {"right part keeps further dashes", "haus", "a - b - c", false, false, false, false, "", "", "",
         {"haus", "", "", "a=b - c"}, false, false, false},
        {"figure dash", "haus", "x; a " + figureDash + " b", false, false, false, false, "", "", "",
         {"haus", "", "x", "a=b"}, false, false, false},
        {"en dash", "haus", "x; a " + enDash + " b", false, false, false, false, "", "", "",
         {"haus", "", "x", "a=b"}, false, false, false},
        {"unspaced hyphen", "haus", "a-b, c", false, false, false, false, "", "", "",
         {"haus", "", "a-b|c", ""}, false, false, false},
        {"dash spaced on one side", "haus", "a " + enDash + "b, c -d", false, false, false, false, "", "", "",
         {"haus", "", "a " + enDash + "b|c -d", ""}, false, false, false},
        {"lone hyphen ends the line", "haus", "one, -, two", false, false, true, false, "", "", "",
         {"haus", "", "one", ""}, false, false, false},
        {"lone full stop and colon stay", "haus", "one, ., :", false, false, true, false, "", "", "",
         {"haus", "", "one|.|:", ""}, false, false, false},
        {"lone dash beyond ASCII stays", "haus", " ; - x; " + enDash + " ", false, false, true, false, "", "", "",
         {"haus", "", "- x|" + enDash, ""}, false, false, false},
        {"bracketed line", "haus", "(see also: heim)", false, true, true, false, "", "", "",
         {"haus", "", "", ""}, false, true, false},
        {"first piece begins with headword", "Haus", L"haustür, door", true, true, true, false, "", "", "",
         {"Haus", "", L"tür|door", ""}, false, false, true},
        {"first word check used once", "haus", "home, haus", true, true, true, false, "", "", "",
         {"haus", "", "home|haus", ""}, false, false, false},
        {"headword then spelling", "haus", L"Haus [haʊs] house", true, true, true, false, "", "", "",
         {"haus", L"haʊs", "house", ""}, false, false, true},
        {"similar line renames", "abc", "a-b c!", true, true, true, true, "!", "", "",
         {"a-b c", "", "", ""}, false, true, true},
        {"equal line adds nothing", "abc", "abc", true, true, true, true, "", "", "",
         {"abc", "", "", ""}, false, true, true},
        {"similar needs an armed check", "abc", "a-b c", false, true, true, true, "", "", "",
         {"abc", "", "a-b c", ""}, false, false, false},
        {"similar, ignored texts removed to nothing", "ab", "a b", true, true, true, true, "a;b", "", "",
         {"ab", "", "", ""}, false, true, true},
        {"line start list", "haus", "#note, x", false, true, true, false, "", "x;#", "",
         {"haus", "", "", ""}, false, true, false},
        {"line start not trimmed", "haus", "#note", false, true, true, false, "", " #", "",
         {"haus", "", "#note", ""}, false, false, false},
        {"ignore till", "haus", "n. => house, home", false, false, true, false, "", "", "=>",
         {"haus", "", "house|home", ""}, false, false, false},
        {"ignore list inside words", "haus", "1. house, 2. home, 11.", false, false, true, false, "1.;2.", "", "",
         {"haus", "", "house|home|1", ""}, false, false, false},
        {"duplicate translations dropped", "haus", "a, a; a", false, false, true, false, "", "", "",
         {"haus", "", "a", ""}, false, false, false},
        {"control characters", "haus", "a\tb, c\x01" "d\x7f", false, false, true, false, "", "", "",
         {"haus", "", "a b|c d", ""}, false, false, false},
        {"spelling only while pending", "haus", "[x] y", false, false, true, false, "", "", "",
         {"haus", "", "[x] y", ""}, false, false, false},
        {"spelling pending used up by first piece", "haus", "y, [x] z", false, true, true, false, "", "", "",
         {"haus", "", "y|[x] z", ""}, false, false, false},
        {"a reference's semicolon does not cut", "haus", "a &amp; b; c &#8222;d&#x201C;, e &unknown1;f", false,
         false, true, false, "", "", "", {"haus", "", "a &amp; b|c &#8222;d&#x201C;|e &unknown1;f", ""}, false,
         false, false},
        {"a reference with its ampersand escaped", "haus", "(x &amp;#8222;y&amp;#8220;) &amp;#8211; z", false,
         false, true, false, "", "", "", {"haus", "", "(x &amp;#8222;y&amp;#8220;) &amp;#8211; z", ""}, false,
         false, false},
        {"no reference without its semicolon or name", "haus", "a &amp b; c &; d &#; e &#x;f", false, false, true,
         false, "", "", "", {"haus", "", "a &amp b|c &|d &#|e &#x|f", ""}, false, false, false},
        {"references in expressions", "haus", "a &amp; b; c &lt; d - e &gt;", false, false, false, false, "", "",
         "", {"haus", "", "a &amp; b", "c &lt; d=e &gt;"}, false, false, false},
    };
    for (const Case& c : cases) {
        // Many rows use the headword "haus"; without clearing, a row would also find the
        // translations of those before it.
        data->Clear();
        int id = -1;
        ASSERT_TRUE(data->AddWord(ToUtf8(c.word), id)) << c.what;
        // A new parser for each row, so that neither settings nor pending checks carry over.
        StarDictLineParser parser(StarDictOptions::SplitList(c.ignore), StarDictOptions::SplitList(c.lineStart),
                                  c.ignoreExpressions, c.changeIfSimilar, c.ignoreTill);
        parser.StartWord(id, c.first, c.spelling);
        parser.Parse(c.line);
        const WordContent got = ContentOf(*data, id);
        EXPECT_EQ(got.text, c.expected.text) << c.what;
        EXPECT_EQ(got.spelling, c.expected.spelling) << c.what;
        EXPECT_EQ(got.natives, c.expected.natives) << c.what;
        EXPECT_EQ(got.expressions, c.expected.expressions) << c.what;
        EXPECT_EQ(parser.FirstWordPending(), c.firstAfter) << c.what;
        EXPECT_EQ(parser.SpellingPending(), c.spellingAfter) << c.what;
        EXPECT_EQ(parser.HeadwordMatched(), c.matched) << c.what;
    }
}

// Another word already has the text "a.bc", so "abc" cannot take it. The line still counts as the
// headword repeated: the match is reported, the check is used up and "a.bc" does not turn into a
// translation.
TEST_F(StarDictArticleTest, RenameRefusedKeepsTextButMatches)
{
    int id = -1;
    data->AddWord("abc", id);
    data->AddWord("a.bc");
    StarDictLineParser parser({}, {}, true, true, "");
    parser.StartWord(id, true, true);
    parser.Parse("a.bc");
    EXPECT_EQ(FromUtf8(data->GetWordText(id)), "abc");
    EXPECT_TRUE(parser.HeadwordMatched());
    EXPECT_FALSE(parser.FirstWordPending());
    EXPECT_EQ(data->CountNatives(id), 0);
}

// Decimal and hexadecimal numbers and known names become characters; what is not a complete, valid
// reference stays as written. 1114112 is one past the last Unicode code point, 0x10FFFF, and D800
// is half of a surrogate pair, so neither is a character.
TEST(StarDictText, DecodeCharacterReferences)
{
    // An escaped ampersand is undone once for names but read through for numbers: "&amp;amp;"
    // gives "&amp;", while "&amp;#8222;" gives the quotation mark itself.
    const struct
    {
        const wchar_t* text;
        const wchar_t* decoded;
    } cases[] = {
        {L"a &amp; b &lt;c&gt; &quot;d&apos; &eacute;&Eacute;&nbsp;", L"a & b <c> \"d' \u00E9\u00C9\u00A0"},
        {L"&#8222;x&#x201C; &#X41;&#65;", L"\u201Ex\u201C AA"},
        {L"&amp;#8222;Boh&amp;#8220;", L"\u201EBoh\u201C"},
        {L"&amp;amp; &amp;lt;", L"&amp; &lt;"},
        {L"&unknown; &amp &; &#; &#xZ; &#1114112; &#xD800;", L"&unknown; &amp &; &#; &#xZ; &#1114112; &#xD800;"},
        // Never a line end or a separator.
        {L"a&#10;b&#59;c&#44;d&#x9;e&#0;f&#x85;", L"a&#10;b&#59;c&#44;d&#x9;e&#0;f&#x85;"},
        {L"&&amp;;", L"&&;"},
        {L"", L""},
    };
    for (const auto& c : cases) {
        // The function changes its argument, so it works on a copy and the row keeps its input for
        // the failure message.
        wxString text = c.text;
        DecodeCharacterReferences(text);
        EXPECT_EQ(text, wxString(c.decoded)) << wxString(c.text).utf8_string();
    }
}

// Removes from an opening bracket to the next closing one, line ends included. Nesting is not
// counted: in "((a)b)c" the first "(" pairs with the first ")", which leaves "b)c". A bracket
// without its partner stays, as in "a (b" and "a)b(c".
TEST(StarDictText, RemoveBracketed)
{
    struct Case
    {
        wxString text;
        const wxChar* open;
        const wxChar* close;
        wxString expected;
    };
    const std::vector<Case> cases = {
        {"a(b)c", wxT("("), wxT(")"), "ac"},
        {"a (b", wxT("("), wxT(")"), "a (b"},
        {"(a) b (c)d", wxT("("), wxT(")"), " b d"},
        {"((a)b)c", wxT("("), wxT(")"), "b)c"},
        {"x(\nline\n)y", wxT("("), wxT(")"), "xy"},
        {"a)b(c", wxT("("), wxT(")"), "a)b(c"},
        {"a(b)c(d", wxT("("), wxT(")"), "ac(d"},
        {"[x] y [z]", wxT("["), wxT("]"), " y "},
        {"{a}b", wxT("{"), wxT("}"), "b"},
        {"<i>b</i>", wxT("<"), wxT(">"), "b"},
        {"", wxT("("), wxT(")"), ""},
    };
    for (const Case& c : cases) {
        wxString text = c.text;
        RemoveBracketed(text, c.open, c.close);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

// Takes the listed pieces out of the text and then trims it. "1. a 2. b" without "1." and "2." is
// " a  b", and trimming the ends leaves the two inner spaces; listing " 2." with its space takes
// one of them too.
TEST(StarDictText, RemoveWords)
{
    struct Case
    {
        wxString text;
        wxString list;
        wxString expected;
    };
    const std::vector<Case> cases = {
        {"  house  ", "", "house"},
        {"11.", "1.", "1"},
        {"1. a 2. b", "1.;2.", "a  b"},
        {"1. a 2. b", "1.; 2.", "a b"}, // a space after ";" belongs to the piece
        {"aabb", "ab", "ab"},              // a removal is not searched again
        {"abab", "ab;ba", ""},
        {"xbay", "ab;ba", "xy"},
        {"a;;b", ";", "ab"},
        {"Haus", "haus", "Haus"},          // case-sensitive
    };
    for (const Case& c : cases) {
        wxArrayString list = StarDictOptions::SplitList(c.list);
        // SplitList cuts at semicolons and drops empty pieces, so a list holding ";" itself cannot
        // come from it and is filled by hand.
        if (c.list == ";")
            list.Add(";");
        EXPECT_EQ(RemoveWords(c.text, list), c.expected) << c.text << " / " << c.list;
    }
    // An empty piece is found at every position without moving a search forward, so it has to be
    // passed over; the trimming is all that happens here.
    wxArrayString withEmpty;
    withEmpty.Add("");
    EXPECT_EQ(RemoveWords(" a ", withEmpty), "a");
}

// Drops spaces and ASCII punctuation, so that texts written differently can be compared: "a-b
// (c)!" becomes "abc". Square brackets stay, and so do letters beyond ASCII.
TEST(StarDictText, StripPunctuation)
{
    const std::vector<std::pair<wxString, wxString>> cases = {
        {"a-b (c)!", "abc"},
        {" <x>{y}\"z'?:;,.", "xyz"},
        {"[sp]", "[sp]"},
        {"1.5", "15"},
        {L"über straße", L"überstraße"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StripPunctuation(c.first), c.second) << c.first;
}

TEST(StarDictText, SplitList)
{
    const wxArrayString pieces = StarDictOptions::SplitList(";a;; b ;");
    // Must stop the test if it fails, as the next lines index the array.
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], "a");
    EXPECT_EQ(pieces[1], " b ");
    EXPECT_TRUE(StarDictOptions::SplitList("").empty());
}
