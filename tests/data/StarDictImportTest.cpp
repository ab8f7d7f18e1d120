/*
 * Checks the import from index entries and article bytes to the words, spellings, translations and
 * expressions of the course. Tests of the text rules build index and articles in memory; tests of
 * files write them to the fixture's folder and import by path. Both read the result back as one
 * line per word, and file errors as the messages the fixture's ui has collected. Data and messages
 * last for a whole test, so they are cleared between its rounds. An import that is refused has to
 * leave the course as it was.
 */
#include "data/TimeSource.h"
#include "dictionary/core/FileBytes.h"
#include "dictionary/core/StarDictArticles.h"
#include "dictionary/core/StarDictImport.h"
#include "tests/support/DataTest.h"
#include "tests/support/ProcessMemory.h"
#include "tests/support/StarDictBytes.h"

#include <clocale>
#include <ostream>

#include <wx/filefn.h>
#include <wx/filename.h>

using StarDictBytes::AppendEntry;

// Readable failures.
inline void PrintTo(const wxString& s, std::ostream* os)
{
    *os << '"' << s.ToStdString(wxConvUTF8) << '"';
}

namespace {

// Brings the in-memory import and the functions that turn words back into text. Each call of
// Import makes its own article store and importer, so no count or setting is left over from an
// earlier one.
class StarDictImportTest : public DataTest
{
protected:
    // Imports without files and returns the count of entries taken, which is not the number of new
    // words: the same headword twice counts as two.
    int Import(const std::string& index, const std::string& articles, const StarDictOptions& options = {})
    {
        StarDictArticles data;
        data.SetData(articles);
        StarDictImport import(options);
        import.ImportEntries(index.data(), index.size(), data);
        return import.GetCount();
    }
    // For tests that do not mind where the articles lie: Build lays out both the articles and the
    // index that points into them.
    int Import(const std::vector<StarDictBytes::Article>& entries, const StarDictOptions& options = {})
    {
        std::string index, articles;
        StarDictBytes::Build(entries, index, articles);
        return Import(index, articles, options);
    }

    // A word as "text[spelling]: natives | expressions".
    wxString Describe(int id) const
    {
        ForeignWord word;
        // A word that cannot be read gives "(none)", which is distinct from a word without
        // translations, such as "w[]:".
        if (!data->GetWord(id, word))
            return "(none)";
        wxString out = FromUtf8(word.text) + "[" + FromUtf8(word.spelling) + "]:";
        LinkPosition n;
        while (data->NextNativeOf(n, id))
            out += " " + FromUtf8(data->GetNativeText(n.Id())) + ";";
        LinkPosition e;
        while (data->NextExpressionOf(e, id))
            out += " {" + FromUtf8(data->GetExpressionText(e.Id())) + "=" + FromUtf8(data->GetExpressionTranslation(e.Id())) + "}";
        return out;
    }
    wxString Describe(const wxString& text) const { return Describe(data->FindWord(ToUtf8(text))); }

    // The whole course, word by word in id order.
    wxString Course() const
    {
        wxString out;
        // Ids are taken to run from 1 without gaps, and the first id without a text ends the loop.
        // That holds as long as a test deletes no single word; after Clear the numbering starts
        // again at 1.
        for (int id = 1; FromUtf8(data->GetWordText(id)) != ""; ++id)
            out += Describe(id) + "\n";
        return out;
    }

    wxString Folder() const { return wxFileName::DirName(home.AppFolder()).GetPath(); }
};

} // namespace

// A bracketed text at the start becomes the spelling, and commas and line ends both separate
// translations. The carriage return and the blank line leave no trace.
TEST_F(StarDictImportTest, EntriesBecomeWords)
{
    EXPECT_EQ(Import({{"haus", "[haUs]\nhouse, home\r\n\nbuilding"}, {"baum", "tree"}}), 2);
    EXPECT_EQ(Describe("haus"), "haus[haUs]: house; home; building;");
    EXPECT_EQ(Describe("baum"), "baum[]: tree;");
}

TEST_F(StarDictImportTest, DamagedAndOddIndexEntries)
{
    std::string index;
    // The length is given because a C string would end at the 0 byte. The first part is ten bytes
    // long, so "two" begins at offset 10.
    const std::string articles = std::string("one\0hidden", 10) + "two";
    AppendEntry(index, "\xff\xfe", 0, 3);          // invalid UTF-8: skipped, not counted
    AppendEntry(index, "00abc", 0, 3);             // skipped, not counted
    AppendEntry(index, "bad", 0, 3);
    // Each pair of spaces becomes one space in a single pass: three are a pair and one over, which
    // makes two, and four are two pairs, which makes two as well.
    AppendEntry(index, "a   b", 0, 3);            // three spaces become two
    AppendEntry(index, "c    d", 0, 3);           // four become two
    AppendEntry(index, "tab\t\tx", 0, 3);          // controls become spaces first
    AppendEntry(index, "\x01\x02\r\n", 0, 3);      // only controls: empty, skipped, not counted
    // The literal is split because e is a hex digit and would be read as part of \x7f.
    AppendEntry(index, " \x7f" "edge\t", 0, 3);     // trimmed after the blanking
    AppendEntry(index, "nul", 0, 10);              // the text ends at a 0 byte
    // The entry after this one must still be found, so the reader has to step over the whole name
    // and its two numbers, not stop there.
    AppendEntry(index, std::string(300, 'z'), 0, 3); // damaged: passed over
    AppendEntry(index, "after", 10, 3);
    AppendEntry(index, "x\xc3", 0, 3);              // cut UTF-8 sequence
    // The index breaks off inside a name, with no 0 byte and no numbers. Nothing is taken from it,
    // and the entries before it stay.
    index += "cut";

    // The seven are "bad", "a  b", "c  d", "tab x", "edge", "nul" and "after".
    EXPECT_EQ(Import(index, articles), 7);
    EXPECT_EQ(Describe("edge"), "edge[]: one;");
    // A name of nothing but control characters must not end up as a word that is a single space.
    EXPECT_EQ(data->FindWord(" "), -1);
    EXPECT_EQ(data->FindWord("00abc"), -1);
    EXPECT_EQ(Describe("bad"), "bad[]: one;");
    EXPECT_EQ(Describe("a  b"), "a  b[]: one;");
    EXPECT_EQ(Describe("c  d"), "c  d[]: one;");
    EXPECT_EQ(Describe("tab x"), "tab x[]: one;");
    EXPECT_EQ(Describe("nul"), "nul[]: one;");
    EXPECT_EQ(Describe("after"), "after[]: two;");
    EXPECT_EQ(data->FindWord(ToUtf8(wxString(300, 'z'))), -1);
    EXPECT_EQ(data->FindWord("cut"), -1);
}

// One byte that is not UTF-8 empties the whole article, the good line before it included. The
// entry still adds its word and is counted.
TEST_F(StarDictImportTest, InvalidArticleIsEmptyButWordStays)
{
    EXPECT_EQ(Import({{"w", "ok\n\xff"}}), 1);
    EXPECT_EQ(Describe("w"), "w[]:");
}

// "second" and its line feed take seven bytes, so "first" lies at 7. Words come in the order of
// the index, and two entries may point at the same bytes.
TEST_F(StarDictImportTest, SharedAndOutOfOrderArticles)
{
    const std::string articles = "second\nfirst\n";
    std::string index;
    AppendEntry(index, "a", 7, 6);
    AppendEntry(index, "b", 0, 7);
    AppendEntry(index, "c", 7, 6);
    EXPECT_EQ(Import(index, articles), 3);
    EXPECT_EQ(Course(), "a[]: first;\nb[]: second;\nc[]: first;\n");
}

// Both entries go to the word that is already there. "house" is dropped as a duplicate, "home" is
// added and the second entry brings the spelling, so the count is 2 although no word is new.
TEST_F(StarDictImportTest, ExistingWordIsExtendedAndCounted)
{
    int id = -1;
    data->AddWord("haus", id);
    data->AddNative(id, "house");
    EXPECT_EQ(Import({{"haus", "house, home"}, {"haus", "[h]"}}), 2);
    EXPECT_EQ(Describe(id), "haus[h]: house; home;");
    EXPECT_EQ(data->FindWord("haus"), id);
}

// The ignore and bracket options clean the translation alone at first: "Haus (X)" keeps its
// brackets and its x and is merely put in lower case.
TEST_F(StarDictImportTest, HeadwordOptions)
{
    StarDictOptions lower;
    lower.foreignToLower = true;
    lower.ignoreRoundBrackets = true;
    lower.ignore = "x";
    EXPECT_EQ(Import({{"Haus (X)", "(a) house"}}, lower), 1);
    EXPECT_EQ(Describe(L"haus (x)"), "haus (x)[]: house;");

    StarDictOptions apply = lower;
    // Now the headword is cleaned too. The ignore list holds a small "x" and its search is
    // case-sensitive, so "BAUM (y) X" becomes "baum" only because the lower case comes before the
    // removal.
    apply.applyToForeign = true;
    apply.translationToLower = true;
    data->Clear();
    EXPECT_EQ(Import({{"BAUM (y) X", "TREE"}, {"(only)", "gone"}}, apply), 2);
    EXPECT_EQ(Course(), "baum[]: tree;\n"); // the bracketed headword adds nothing but is counted

    data->Clear();
    // The capitals here take two bytes each in UTF-8, so the lowering has to work on characters
    // and not on bytes.
    EXPECT_EQ(Import({{"\xC4\x8Clov\xC4\x9Bk", "\xC4\x8C\xC3\x81P"}}, apply), 1);
    EXPECT_EQ(Course(), wxString::FromUTF8("\xC4\x8Dlov\xC4\x9Bk[]: \xC4\x8D\xC3\xA1p;\n"));
}

// Under the C locale the library's own case functions need not know letters beyond ASCII, so
// lowering must not depend on the locale of the process.
TEST_F(StarDictImportTest, LowerCaseOptionsLowerEveryScriptUnderTheCLocale)
{
    // Copied into a string, as a later call to setlocale may overwrite the text the pointer refers
    // to.
    const std::string old = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    StarDictOptions o;
    o.foreignToLower = true;
    o.translationToLower = true;
    o.ignoreFirstWordInTranslation = true;
    const int count = Import({{"\xC3\x84pfel", "\xC3\x84PFEL, \xD0\x96\xD0\x98\xD0\x97\xD0\x9D\xD0\xAC"}}, o);
    // Put back before the results are checked, so the comparisons and later tests run under the
    // earlier locale.
    std::setlocale(LC_ALL, old.c_str());
    EXPECT_EQ(count, 1);
    // The translation's first word is the headword in other letter case, so it goes.
    EXPECT_EQ(Course(), wxString::FromUTF8("\xC3\xA4pfel[]: \xD0\xB6\xD0\xB8\xD0\xB7\xD0\xBD\xD1\x8C;\n"));
}

TEST_F(StarDictImportTest, CharacterReferencesAreDecodedWhereTagsGo)
{
    const std::string article = "<b>x &amp;#8222;y&amp;#8220; &lt;z&gt;; a&#59;b</b>";
    EXPECT_EQ(Import({{"w&#8217;s", article}}), 1);
    // While tags are kept, the article stays as written and its references stay encoded. Their
    // semicolons do not cut it, so it is one translation.
    EXPECT_EQ(Describe(L"w&#8217;s"), L"w&#8217;s[]: <b>x &amp;#8222;y&amp;#8220; &lt;z&gt;; a&#59;b</b>;");

    StarDictOptions tags;
    tags.ignoreAngleBrackets = true;
    data->Clear();
    EXPECT_EQ(Import({{"w&#8217;s", article}}, tags), 1);
    // The tags go first and the references are decoded afterwards; the other way round,
    // "&lt;z&gt;" would become "<z>" and be removed as a tag. "&#59;" stands for a semicolon and
    // stays encoded, as it would look like a separator. The headword is untouched without
    // applyToForeign.
    EXPECT_EQ(Describe(L"w&#8217;s"), L"w&#8217;s[]: x \u201Ey\u201C <z>; a&#59;b;");

    tags.applyToForeign = true;
    tags.translationToLower = true;
    data->Clear();
    EXPECT_EQ(Import({{"<i>W&#8217;S&Eacute;</i>", "&Eacute;"}}, tags), 1);
    EXPECT_EQ(Course(), L"w\u2019s\u00E9[]: \u00E9;\n");
}

// The round brackets open on one line and close on the next, so they have to go before the text is
// cut into lines. What is left is "a ,  b" and "d". The text in square brackets is removed as well
// and does not become a spelling.
TEST_F(StarDictImportTest, BracketsSpanLinesInTheirOrder)
{
    StarDictOptions o;
    o.ignoreRoundBrackets = true;
    o.ignoreSquareBrackets = true;
    o.ignoreCurlyBrackets = true;
    o.ignoreAngleBrackets = true;
    EXPECT_EQ(Import({{"w", "<b>a</b> (x\ny), [sp] b {c}\nd"}}, o), 1);
    EXPECT_EQ(Describe("w"), "w[]: a; b; d;");
}

TEST_F(StarDictImportTest, FirstWordOptions)
{
    const std::vector<StarDictBytes::Article> entries = {{"haus", "haus, house\nhaus\nhaus, home"}};
    StarDictOptions translation;
    translation.ignoreFirstWordInTranslation = true;
    EXPECT_EQ(Import(entries, translation), 1);
    // Only the first piece of the article is compared.
    EXPECT_EQ(Describe("haus"), "haus[]: house; haus; home;");

    StarDictOptions line;
    // The check is armed again at each line, so the headword goes from all three lines, where the
    // option above took it from the first alone.
    line.ignoreFirstWordInLine = true;
    data->Clear();
    Import(entries, line);
    EXPECT_EQ(Describe("haus"), "haus[]: house; home;");

    // A headword repeated alone gives the word itself as its translation.
    data->Clear();
    // The headword is all that these articles hold, and removing it would leave the words without
    // a translation. They get it back in the word's own letter case, "haus" and not "Haus".
    // "(tree)" is a line wholly in brackets and adds nothing.
    Import({{"haus", "Haus"}, {"baum", "baum\n(tree)"}}, line);
    EXPECT_EQ(Course(), "haus[]: haus;\nbaum[]: baum;\n");

    StarDictOptions similar = line;
    similar.changeForeignIfSimilar = true;
    data->Clear();
    // "a-b.c" has the letters of "abc", so the first line renames the word, and the second line
    // then adds its translation to the renamed word.
    Import({{"abc", "a-b.c\nx"}}, similar);
    EXPECT_EQ(Course(), "a-b.c[]: x;\n");
}

// The first line begins with "#" and is dropped whole. The second loses all up to the colon, then
// "1." and "2.", which leaves "house, home; das Haus - the house": two translations and, after the
// semicolon, one expression.
TEST_F(StarDictImportTest, ExpressionsAndIgnoreLists)
{
    StarDictOptions o;
    o.ignoreExpressions = false;
    o.ignore = "1.;2.";
    o.ignoreStart = "#";
    o.ignoreTill = ":";
    EXPECT_EQ(Import({{"haus", "#comment, x\nn.: 1. house, 2. home; das Haus - the house"}}, o), 1);
    EXPECT_EQ(Describe("haus"), "haus[]: house; home; {das Haus=the house}");
}

TEST_F(StarDictImportTest, ArticleLimit)
{
    // Of the eight bytes set below, the limit keeps "abcd".
    StarDictArticles limited(4);
    limited.SetData("abcdefgh");
    EXPECT_EQ(limited.DataSize(), 4u);
    std::string index;
    AppendEntry(index, "in", 0, 4);
    // No bytes right at the end are still within the data, so this entry is accepted and gives a
    // word without translations.
    AppendEntry(index, "end", 4, 0);
    StarDictImport import{StarDictOptions()};
    EXPECT_TRUE(import.ImportEntries(index.data(), index.size(), limited));
    EXPECT_EQ(Course(), "in[]: abcd;\nend[]:\n");
    // What lies past the limit is not there.
    data->Clear();
    // Bytes 2 to 5 are asked for and the data ends after byte 3. That one entry has the whole
    // import refused, so the two good entries before it add nothing either.
    AppendEntry(index, "across", 2, 4);
    StarDictImport beyond{StarDictOptions()};
    EXPECT_FALSE(beyond.ImportEntries(index.data(), index.size(), limited));
    EXPECT_EQ(Course(), "");

    StarDictArticles compressed(3);
    // The limit holds for inflated data too: the call succeeds and keeps three of the six bytes.
    EXPECT_TRUE(compressed.SetCompressed(StarDictBytes::Gzip("abcdef")));
    EXPECT_EQ(compressed.DataSize(), 3u);
}

// An article longer than MaxArticle is cut at the last line feed within that length, so that no
// half line becomes a translation. "long" keeps its first two lines, 13 bytes, and loses the run
// of y. "oneline" has no line feed within the limit, so nothing of it is left.
TEST_F(StarDictImportTest, OverlongArticleIsCutAtALineFeed)
{
    const std::string head = "first\nsecond\n";
    std::string articles = head + std::string(StarDictImport::MaxArticle, 'y') + "\nlast";
    std::string index;
    AppendEntry(index, "long", 0, uint32_t(articles.size()));
    AppendEntry(index, "oneline", uint32_t(head.size()), uint32_t(articles.size() - head.size()));
    EXPECT_EQ(Import(index, articles), 2);
    EXPECT_EQ(Describe("long"), "long[]: first; second;");
    EXPECT_EQ(Describe("oneline"), "oneline[]:");
}

TEST_F(StarDictImportTest, ProgressIsThrottledAndEndsOnTheCount)
{
    std::vector<StarDictBytes::Article> entries;
    for (int i = 0; i < 30000; ++i)
        entries.push_back({"w" + std::to_string(i), "t" + std::to_string(i)});
    // Skipped and not counted, so the last report has to be 30000 and not 30001.
    entries.push_back({"00skip", "x"});
    std::string index, articles;
    StarDictBytes::Build(entries, index, articles);
    StarDictArticles data;
    data.SetData(articles);
    StarDictImport import{StarDictOptions()};
    std::vector<int> reports;
    import.SetProgress([&](int count) { reports.push_back(count); });
    // A millisecond passes at each reading of the clock.
    struct TickingTimeSource : TimeSource
    {
        // Time moves by the number of readings and not by the speed of the machine, which makes
        // the bounds below hold on slow and fast ones alike.
        int64_t NowMilliseconds() override { return ++now; }
        int64_t now = 1000000;
    } time;
    SetTimeSource(&time);
    const int64_t start = time.now;
    import.ImportEntries(index.data(), index.size(), data);
    // The source is a local object, so it has to be taken out before the test ends and the pointer
    // is left dangling.
    SetTimeSource(nullptr);
    const double seconds = double(time.now - start) / 1000;
    // front and back of an empty vector are undefined, so the test must stop here if nothing was
    // reported.
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), 0);
    EXPECT_EQ(reports.back(), 30000);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    // Ten reports a second at most, with room for the first, the last and rounding. For three
    // seconds by this clock that allows 33 reports, and the lower bound below asks for 29.
    EXPECT_LE(reports.size(), size_t(2 + seconds * 10 + 1));
    // And they do come, one each interval.
    EXPECT_GE(reports.size(), size_t(seconds * 10 - 1));
}

TEST_F(StarDictImportTest, PlainAndCompressedFilesGiveTheSameCourse)
{
    // Articles stored in another order than the index's, one of them shared.
    const std::string articles = "[b]\nbee; - x\n" "a, alpha\n" "(c) see";
    std::string index;
    // The articles are 13, 9 and 7 bytes long and so begin at 0, 13 and 22; "a" and "d" share the
    // middle one.
    AppendEntry(index, "a", 13, 9);
    AppendEntry(index, "b", 0, 13);
    AppendEntry(index, "c", 22, 7);
    AppendEntry(index, "d", 13, 9);
    const wxString plain = Folder() + "/plain.idx";
    const wxString packed = Folder() + "/packed.idx";
    ASSERT_TRUE(StarDictBytes::WriteFile(plain, index));
    ASSERT_TRUE(StarDictBytes::WriteFile(Folder() + "/plain.dict", articles));
    ASSERT_TRUE(StarDictBytes::WriteFile(packed, index));
    ASSERT_TRUE(StarDictBytes::WriteFile(Folder() + "/packed.dict.dz", StarDictBytes::Gzip(articles)));

    StarDictOptions o;
    o.ignoreExpressions = false;
    StarDictImport first(o);
    ASSERT_TRUE(first.ImportFiles(plain));
    EXPECT_EQ(first.GetCount(), 4);
    const wxString fromPlain = Course();
    // "- x" has nothing before its dash, so it makes no expression and "b" keeps "bee" alone. "(c)
    // see" keeps its brackets, as no bracket option is set and the line goes on after them.
    EXPECT_EQ(fromPlain, "a[]: a; alpha;\nb[b]: bee;\nc[]: (c) see;\nd[]: a; alpha;\n");
    data->Clear();
    StarDictImport second(o);
    ASSERT_TRUE(second.ImportFiles(packed));
    EXPECT_EQ(second.GetCount(), 4);
    EXPECT_EQ(Course(), fromPlain);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.busyDepth, 0);
    // A depth of 0 would also be found if the import had not shown itself busy at all, so the
    // calls are checked too.
    EXPECT_GT(ui.busyCalls, 0);
}

TEST_F(StarDictImportTest, FileChoiceAndErrors)
{
    std::string index;
    // Five bytes fit both "plain" and "gzip!", so one index serves either article file and the
    // translation tells which was read.
    AppendEntry(index, "w", 0, 5);
    const wxString base = Folder() + "/dict";
    ASSERT_TRUE(StarDictBytes::WriteFile(base + ".idx", index));

    // No article file: an error naming the plain one, nothing added.
    StarDictImport missing{StarDictOptions()};
    EXPECT_FALSE(missing.ImportFiles(base + ".idx"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Can not open file (" + base + ".dict)") << ui.messages[0].text.ToStdString(wxConvUTF8);
    EXPECT_EQ(ui.messages[0].caption, "Error");
    EXPECT_TRUE(ui.messages[0].Is(MessageIcon::Error));
    EXPECT_EQ(Course(), "");

    // Both present: the plain one is read.
    ASSERT_TRUE(StarDictBytes::WriteFile(base + ".dict", "plain"));
    ASSERT_TRUE(StarDictBytes::WriteFile(base + ".dict.dz", StarDictBytes::Gzip("gzip!")));
    StarDictImport both{StarDictOptions()};
    EXPECT_TRUE(both.ImportFiles(base + ".idx"));
    EXPECT_EQ(Course(), "w[]: plain;\n");

    // A compressed file that is not one cannot be read.
    data->Clear();
    ui.messages.clear();
    // While the plain file is there it is preferred, and the compressed one would not be tried.
    wxRemoveFile(base + ".dict");
    ASSERT_TRUE(StarDictBytes::WriteFile(base + ".dict.dz", "not compressed at all"));
    StarDictImport broken{StarDictOptions()};
    EXPECT_FALSE(broken.ImportFiles(base + ".idx"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Can not read file (" + base + ".dict.dz)");

    // No index file.
    ui.messages.clear();
    // The article file is there, so the missing index is the one reason left for the error, which
    // has to name the .idx file.
    ASSERT_TRUE(StarDictBytes::WriteFile(Folder() + "/gone.dict", "x"));
    StarDictImport noIndex{StarDictOptions()};
    EXPECT_FALSE(noIndex.ImportFiles(Folder() + "/gone.idx"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Can not open file (" + Folder() + "/gone.idx)");

    // 64-bit offsets are refused before anything is read.
    ui.messages.clear();
    // A good compressed file again, so that the refusal can come from nothing but the .ifo file.
    ASSERT_TRUE(StarDictBytes::WriteFile(base + ".dict.dz", StarDictBytes::Gzip("gzip!")));
    // With 64-bit offsets an entry is four bytes longer. Read as 32-bit ones, the numbers and each
    // name after them would be wrong, so the format is refused as a whole.
    ASSERT_TRUE(StarDictBytes::WriteFile(base + ".ifo", "StarDict's dict ifo file\nversion=3.0.0\nidxoffsetbits=64\n"));
    StarDictImport wide{StarDictOptions()};
    EXPECT_FALSE(wide.ImportFiles(base + ".idx"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Unsupported dictionary format (" + base + ".idx)");
    EXPECT_EQ(ui.messages[0].caption, "Error");
    EXPECT_EQ(Course(), "");

    ui.messages.clear();
    // With line ends of carriage return and line feed the value still has to be read as 32.
    ASSERT_TRUE(StarDictBytes::WriteFile(base + ".ifo", "StarDict's dict ifo file\r\nidxoffsetbits=32\r\n"));
    StarDictImport narrow{StarDictOptions()};
    EXPECT_TRUE(narrow.ImportFiles(base + ".idx"));
    EXPECT_EQ(Course(), "w[]: gzip!;\n");

    // An empty index reads as no entries.
    data->Clear();
    ASSERT_TRUE(StarDictBytes::WriteFile(base + ".idx", ""));
    StarDictImport empty{StarDictOptions()};
    EXPECT_TRUE(empty.ImportFiles(base + ".idx"));
    EXPECT_EQ(empty.GetCount(), 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StarDictImportTest, DamagedCompressedArticlesChangeNothing)
{
    std::string articles;
    std::vector<StarDictBytes::Article> entries;
    for (int i = 0; i < 2000; ++i)
        entries.push_back({"w" + std::to_string(i), "translation " + std::to_string(i * 7919)});
    std::string index;
    StarDictBytes::Build(entries, index, articles);
    const std::string packed = StarDictBytes::Gzip(articles);
    // A wrong checksum shows only when the whole stream has been inflated, so the course has to
    // stay unchanged until then.
    std::string badSum = packed;
    badSum[badSum.size() - 5] ^= 0x55; // the checksum of the gzip trailer
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"half", packed.substr(0, packed.size() / 2)},
        {"without its trailer", packed.substr(0, packed.size() - 8)},
        {"empty", ""},
        {"wrong checksum", badSum},
    };
    const wxString base = Folder() + "/damaged";
    ASSERT_TRUE(StarDictBytes::WriteFile(base + ".idx", index));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data->Clear();
        ui.messages.clear();
        // With a word already there, the comparison below shows both that nothing was added and
        // that nothing was lost.
        Native(Word("kept"), "before");
        ASSERT_TRUE(StarDictBytes::WriteFile(base + ".dict.dz", c.bytes));
        StarDictImport import{StarDictOptions()};
        EXPECT_FALSE(import.ImportFiles(base + ".idx"));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "Can not read file (" + base + ".dict.dz)");
        EXPECT_EQ(ui.messages[0].caption, "Error");
        EXPECT_EQ(Course(), "kept[]: before;\n");

        // The same bytes handed over from memory are refused as well, without a file being opened.
        StarDictArticles memory;
        EXPECT_FALSE(memory.SetCompressed(c.bytes));
    }

    // The whole file reads, and every word has its translation.
    data->Clear();
    ui.messages.clear();
    ASSERT_TRUE(StarDictBytes::WriteFile(base + ".dict.dz", packed));
    StarDictImport whole{StarDictOptions()};
    EXPECT_TRUE(whole.ImportFiles(base + ".idx"));
    EXPECT_EQ(whole.GetCount(), 2000);
    // The last entry has its article at the end of the stream, so it shows that the data was read
    // to its end.
    EXPECT_EQ(Describe("w1999"), "w1999[]: translation " + std::to_string(1999 * 7919) + ";");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StarDictImportTest, RealDebianDictionary)
{
    const wxString index = "/usr/share/stardict/dic/czech-cizi.idx";
    // scripts/test installs the package.
    ASSERT_TRUE(wxFileExists(index) && wxFileExists("/usr/share/stardict/dic/czech-cizi.dict.dz"))
        << "stardict-czech is not installed";
    StarDictOptions o;
    o.ignoreAngleBrackets = true;
    StarDictImport import(o);
    ASSERT_TRUE(import.ImportFiles(index));
    // The count and the texts below are those of the installed package's data and hold for that
    // data alone.
    EXPECT_EQ(import.GetCount(), 18259);
    EXPECT_EQ(Describe("absurdum"), L"absurdum[]: co je sporné; nelogické; nemůže platit současně;");
    EXPECT_EQ(Describe("favorit"), L"favorit[]: oblíbenec; chráněnec; předpokládaný vítěz;");
    EXPECT_EQ(Describe(L"žžonka"), L"žžonka[]: nápoj z cukru a pálenky; který se na moment zapálí;");
    EXPECT_TRUE(ui.messages.empty());

    // With the dialog's defaults a character reference is never cut apart.
    data->Clear();
    StarDictImport defaults{StarDictOptions()};
    ASSERT_TRUE(defaults.ImportFiles(index));
    // With the default options the tags stay and the references stay encoded. The text has several
    // semicolons, but each ends a reference, so the article is one translation.
    const wxString bahai = L"<b>(arabsky &amp;#8222;Bůh je nejslavnější&amp;#8220;) &amp;#8211; Bahá&amp;#8217;í "
                           L"pozdrav (jen při uvítání)</b>";
    EXPECT_EQ(Describe(L"Alláh&#8217;u&#8217;Abhá"), L"Alláh&#8217;u&#8217;Abhá[]: " + bahai + ";");
    int cutApart = 0;
    for (int id : data->GetWordOrder()) {
        LinkPosition n;
        while (data->NextNativeOf(n, id)) {
            const wxString text = FromUtf8(data->GetNativeText(n.Id()));
            // A cut at the semicolon of "&amp;#8222;" would leave one translation ending in "&amp"
            // and another beginning with "#8222", so all translations of all words are searched
            // for such ends.
            if (text.EndsWith("&amp") || text.StartsWith("#8222") || text.StartsWith("#82"))
                ++cutApart;
        }
    }
    EXPECT_EQ(cutApart, 0);
    // Where the tags go, the references become their characters.
    data->Clear();
    ASSERT_TRUE(StarDictImport(o).ImportFiles(index));
    EXPECT_EQ(Describe("andropauza"),
              L"andropauza[]: Andropauza je soubor příznaků spojených s vyšším věkem a tzv. „mužským přechodem“ "
              L"(klimakteriem) související se sníženou hladinou (biologicky dostupného) mužského pohlavního "
              L"hormonu - testosteronu.;");

    // The same dictionary with its article file cut in half changes nothing.
    std::string indexBytes, articleBytes;
    // The package's own files are only read; the shortened copy is written to the fixture's
    // folder.
    ASSERT_TRUE(ReadFileBytes(index, indexBytes));
    ASSERT_TRUE(ReadFileBytes("/usr/share/stardict/dic/czech-cizi.dict.dz", articleBytes));
    const wxString cut = Folder() + "/cut.idx";
    ASSERT_TRUE(StarDictBytes::WriteFile(cut, indexBytes));
    ASSERT_TRUE(StarDictBytes::WriteFile(Folder() + "/cut.dict.dz", articleBytes.substr(0, articleBytes.size() / 2)));
    // Counted after the complete import above, so the damaged one runs on a full course and has
    // words it could harm.
    const size_t words = data->GetWordOrder().size();
    StarDictImport damaged(o);
    EXPECT_FALSE(damaged.ImportFiles(cut));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Can not read file (" + Folder() + "/cut.dict.dz)");
    EXPECT_EQ(data->GetWordOrder().size(), words);
}

// Hostile files: each is refused with the course unchanged, or imported,
// within its bound of memory.
TEST_F(StarDictImportTest, HostileFilesAreAnsweredWithinBounds)
{
    std::string lines;
    std::string fullSizes, pastEnd, oneByteOver;
    for (int i = 0; i < 2000; ++i) {
        const std::string text = "t" + std::to_string(i) + "\n";
        // The offset is right and the size is the largest 32-bit value, so offset and size
        // together pass 32 bits for all entries but the first.
        AppendEntry(fullSizes, "w" + std::to_string(i), uint32_t(lines.size()), 0xFFFFFFFFu);
        // The 2000 texts come to 10890 bytes, so offsets from 1000000 on lie far behind them.
        AppendEntry(pastEnd, "w" + std::to_string(i), uint32_t(1000000 + i), 5);
        // Only the last entry asks for a byte too many. The 1999 good ones before it must not be
        // left in the course when the import is refused.
        AppendEntry(oneByteOver, "w" + std::to_string(i), uint32_t(lines.size()),
                    uint32_t(text.size() + (i == 1999 ? 1 : 0)));
        // Appended after the entries are made, as until then the length of lines is the offset of
        // this text.
        lines += text;
    }
    // Many entries on one long article of few texts: imported, each line
    // taken apart about once. Entries on overlapping long articles that
    // come to more than the import reads: refused.
    std::string repeated;
    // One MiB of the same two lines, close to 300000 lines in all, with just "x" and "y" as
    // translations.
    while (repeated.size() < (size_t(1) << 20))
        repeated += "x\ny, x\n";
    std::string shared, expected;
    for (int i = 0; i < 100; ++i) {
        AppendEntry(shared, "s" + std::to_string(i), 0, uint32_t(repeated.size()));
        expected += "s" + std::to_string(i) + "[]: x; y;\n";
    }
    // The entries below begin one byte further on each time, so no two are the same article; the
    // extra bytes leave room for that shift.
    const std::string overlapping(StarDictImport::MaxArticle + 100, 'z');
    std::string tooMuch;
    // The smallest count of full-length articles that passes the limit: if ten fitted exactly,
    // this would make eleven.
    const uint32_t reads = uint32_t(StarDictArticles::MaxInflated / StarDictImport::MaxArticle) + 1;
    for (uint32_t i = 0; i < reads; ++i)
        AppendEntry(tooMuch, "o" + std::to_string(i), i, uint32_t(StarDictImport::MaxArticle));

    enum class File { Plain, Dictzip, Gzip };
    const struct
    {
        const char* what;
        std::string index;
        // A reference, so that the long texts are not copied for each row; the strings have to
        // outlive the table.
        const std::string& articles;
        File file;
        bool reads;
        double peakMiB;
        // Points into expected for the rows that read, so that string must not change once the
        // table is made.
        const char* course = "";
        // The most lines the import may take apart. A hundred entries with two different lines
        // need about 200, so 300 can be kept only if repeated lines are passed over.
        uint64_t linesParsed = 0;
    } cases[] = {
        {"every size FFFFFFFF", fullSizes, lines, File::Plain, false, 20},
        {"every size FFFFFFFF, dictzip", fullSizes, lines, File::Dictzip, false, 20},
        {"every size FFFFFFFF, gzip", fullSizes, lines, File::Gzip, false, 20},
        {"offsets past the end", pastEnd, lines, File::Plain, false, 20},
        {"offsets past the end, gzip", pastEnd, lines, File::Gzip, false, 20},
        {"the last article one byte over", oneByteOver, lines, File::Plain, false, 20},
        {"100 entries on one article of repeated lines", shared, repeated, File::Plain, true, 60, expected.c_str(), 300},
        {"the same, dictzip", shared, repeated, File::Dictzip, true, 60, expected.c_str(), 300},
        {"more than the import reads", tooMuch, overlapping, File::Plain, false, 20},
        {"more than the import reads, dictzip", tooMuch, overlapping, File::Dictzip, false, 20},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data->Clear();
        ui.messages.clear();
        Native(Word("kept"), "before");
        const std::string before = Course().ToStdString(wxConvUTF8);
        // Each row has its own name. A .dict file left by an earlier row would be preferred to the
        // .dict.dz of this one.
        const wxString base = Folder() + "/hostile" + std::to_string(n++);
        ASSERT_TRUE(StarDictBytes::WriteFile(base + ".idx", c.index));
        const wxString articlePath = base + (c.file == File::Plain ? ".dict" : ".dict.dz");
        ASSERT_TRUE(StarDictBytes::WriteFile(articlePath, c.file == File::Plain     ? c.articles
                                                           : c.file == File::Gzip ? StarDictBytes::Gzip(c.articles)
                                                                                  : StarDictBytes::Dictzip(c.articles)));
        ResetPeak();
        const double start = PeakMiB();
        StarDictImport import{StarDictOptions()};
        EXPECT_EQ(import.ImportFiles(base + ".idx"), c.reads);
        // Measured before the course is read back, as that text takes memory too.
        EXPECT_LE(PeakMiB() - start, c.peakMiB);
        if (c.reads) {
            EXPECT_EQ(Course().ToStdString(wxConvUTF8), before + c.course);
            EXPECT_LE(import.GetLinesParsed(), c.linesParsed);
        } else {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, "Can not read file (" + articlePath + ")");
            EXPECT_EQ(ui.messages[0].caption, "Error");
            EXPECT_EQ(Course().ToStdString(wxConvUTF8), before);
        }
    }
}

// A line met again adds what it added before: it is passed over only where
// neither the spelling nor a first-word check can take from it.
TEST_F(StarDictImportTest, RepeatedLinesGiveWhatTheyGave)
{
    // The same line can give different things. The first "[sp] a" brings the spelling and "a"; the
    // second meets a word whose spelling has been read and gives the translation "[sp] a". Passing
    // it over as already seen would lose that.
    const std::string article = "[sp] a\n[sp] a\nb, a\nb\n[sp] a\nc - d;\nc - d;\nw, e\nw, e";
    StarDictOptions expressions;
    expressions.ignoreExpressions = false;
    StarDictOptions line = expressions;
    // With the check at each line, "w, e" gives "e" alone for the word w but both pieces for v, so
    // what the line gave one word does not hold for another. "[sp] a" does not become a
    // translation here either.
    line.ignoreFirstWordInLine = true;
    StarDictOptions translation = expressions;
    // The first piece of the article is "a", which uses the check up, so "w" further down stays a
    // translation of w.
    translation.ignoreFirstWordInTranslation = true;
    const struct
    {
        const char* what;
        StarDictOptions options;
        const char* course;
    } cases[] = {
        {"defaults", StarDictOptions(), "w[sp]: a; [sp] a; b; c - d; w; e;\nv[sp]: a; [sp] a; b; c - d; w; e;\n"},
        {"expressions", expressions, "w[sp]: a; [sp] a; b; w; e; {c=d}\nv[sp]: a; [sp] a; b; w; e; {c=d}\n"},
        {"first word in every line", line, "w[sp]: a; b; e; {c=d}\nv[sp]: a; b; w; e; {c=d}\n"},
        {"first word in the translation", translation,
         "w[sp]: a; [sp] a; b; w; e; {c=d}\nv[sp]: a; [sp] a; b; w; e; {c=d}\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data->Clear();
        // The entries after the first meet the article again.
        std::string index;
        AppendEntry(index, "w", 0, uint32_t(article.size()));
        // The second "w" adds to the same word and must bring nothing new. It is counted all the
        // same, which makes three entries for two words.
        AppendEntry(index, "w", 0, uint32_t(article.size()));
        AppendEntry(index, "v", 0, uint32_t(article.size()));
        EXPECT_EQ(Import(index, article, c.options), 3);
        EXPECT_EQ(Course(), c.course);
    }
}
