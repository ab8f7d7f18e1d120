/*
 * Tests how a course travels between memory and its zipped text file. Many tests write a file,
 * load it through data and compare DumpCourse, the settings and the messages in ui; others save
 * and read the zipped bytes back, or feed CourseFileReader and LineSplitter directly. Where a save
 * is followed by Restart and a load, what is compared has come from the file. The later tests
 * follow damaged, unreadable and missing files, where the order of load, copy and save decides
 * what is kept.
 */
#include "data/CourseFileReader.h"
#include "data/TimeSource.h"
#include "data/ZipLineReader.h"
#include "data/engine/LineSplitter.h"
#include "tests/data/CourseDump.h"
#include "tests/data/ZipBytes.h"
#include "tests/support/DataTest.h"
#include "tests/support/NoFileOverride.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <utility>
#include <vector>

using namespace std::string_literals;

namespace {

// The first byte of a line is its tag, and the rest is its text. The same letter can mean two
// things: "t total=754" before the first word is a setting of group t, while the t line after an E
// line is the translation of that expression. The l, r and w lines belong to the N line above
// them.
const std::string ExampleCourse = "O\n"
                                  "t total=754\n"
                                  "Fhaus\n"
                                  "shaUs\n"
                                  "Nhouse\n"
                                  "l1\n"
                                  "r3\n"
                                  "w0\n"
                                  "Edas Haus ist alt\n"
                                  "tthe house is old\n"
                                  "GNouns\n";

class CourseFile : public DataTest
{
protected:
    wxString CoursePath(const wxString& name = "default") { return home.DictFolder() + name + ".tml"; }

    void MakeDictFolder()
    {
        if (!wxDirExists(home.DictFolder()))
            wxFileName::Mkdir(home.DictFolder(), 0755, wxPATH_MKDIR_FULL);
    }

    // The ASSERT here returns from this helper only, so a test goes on after a failed write,
    // though it is marked as failed.
    void PutCourse(const std::string& content, const wxString& name = "default")
    {
        MakeDictFolder();
        ASSERT_TRUE(WriteBytes(CoursePath(name), MakeZip(content)));
    }

    // Joins caption and text, but leaves out the icon, which tests that care about it check on
    // ui.messages directly.
    std::vector<wxString> MessageTexts() const
    {
        std::vector<wxString> texts;
        for (const auto& m : ui.messages)
            texts.push_back(m.caption + ": " + m.text);
        return texts;
    }
};

} // namespace

TEST_F(CourseFile, ExampleCourseRoundTripsByteForByte)
{
    PutCourse(ExampleCourse);
    data->LoadCourse();
    EXPECT_EQ(DumpCourse(*data), "haus[haUs] N:house/1/3/0 E:das Haus ist alt=the house is old G:Nouns; ");
    EXPECT_EQ(data->GetSetting('t', "total"), "754");
    EXPECT_EQ(data->FindWord("haus"), 1);

    ASSERT_TRUE(data->SaveCourse());
    const ZipContent saved = ReadZip(CoursePath());
    EXPECT_EQ(saved.bytes, ExampleCourse);
    EXPECT_EQ(saved.name, "data.txt");
    EXPECT_EQ(saved.entryCount, 1);
    // Neither the temporary file of the save nor a backup may be left behind; a backup belongs
    // only to a course that could not be read whole.
    EXPECT_FALSE(wxFileExists(CoursePath() + ".tmp"));
    EXPECT_FALSE(wxFileExists(CoursePath() + ".bak"));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.busyDepth, 0);
    EXPECT_GE(ui.busyCalls, 2); // the load and the save
}

TEST_F(CourseFile, SaveAndLoadKeepEverythingAndRenumber)
{
    int a, b, c, n;
    data->AddWord("gone", a);
    data->AddWord("Straße", b);
    data->AddWord("eins", c);
    data->SetSpelling(b, "ˈʃtʁaːsə");
    data->AddNative(b, "street", n);
    data->SetNativeToLearn(n, false);
    data->SetRight(n, 12, false);
    data->SetWrong(n, -4, false);
    data->AddNative(b, "road");
    data->AddExpression(b, "die Straße", "");
    data->AddExpression(c, "eins zwei", "one two");
    data->SetWordGroup(b, "Nouns", true);
    data->SetWordGroup(b, "Empty later", true);
    data->SetWordGroup(c, "Nouns", true);
    // Taking the only member out leaves a group without words. The file names groups only under
    // their words, so this one has no line to be written in and is gone after the reload.
    data->SetWordGroup(b, "Empty later", false);
    data->RemoveWord(a);
    data->SetActiveGroups("Nouns");
    // The value holds an equals sign itself. The name ends at the first one in the line, so the
    // spaces and the second sign come back as part of the value.
    data->SetSetting('l', "student", "Ann = Lee", false);
    ASSERT_TRUE(data->SaveCourse());

    const std::string text = ReadZip(CoursePath()).bytes;
    EXPECT_NE(text.find("\nE" "die Straße\nt\n"), std::string::npos); // empty translation: tag alone
    EXPECT_EQ(text.find("Empty later"), std::string::npos);
    EXPECT_EQ(text.find("\ns"), text.find("\nsˈʃ")); // only the word with a spelling has an "s" line

    Restart();
    data->LoadCourse();
    EXPECT_EQ(DumpCourse(*data),
              "Straße[ˈʃtʁaːsə] N:street/0/12/-4 N:road/1/0/0 E:die Straße= G:Nouns; eins E:eins zwei=one two G:Nouns; ");
    // Ids are not stored. With "gone" removed, the two words left are numbered 1 and 2 in the
    // order of their lines.
    EXPECT_EQ(data->FindWord("eins"), 2);
    EXPECT_EQ(data->FindGroup("Nouns"), 1);
    EXPECT_EQ(data->FindGroup("Empty later"), -1);
    EXPECT_TRUE(data->IsGroupActive("Nouns"));
    EXPECT_EQ(data->GetSetting('l', "student"), "Ann = Lee");
}

TEST_F(CourseFile, EmptyCourseIsTheSettingsRecordOnly)
{
    data->SetSetting('l', "author", "me", false);
    data->SetSetting('x', "card", "1", false); // at its default: no line
    ASSERT_TRUE(data->SaveCourse());
    EXPECT_EQ(ReadZip(CoursePath()).bytes, "O\nl author=me\n");
}

TEST_F(CourseFile, ReaderCases)
{
    struct Case
    {
        const char* name;
        std::string content;
        std::string course;
        bool complete;
    };
    const std::string longWord(5000, 'w');
    // A case is incomplete when bytes follow the last line feed or a text is not valid UTF-8; odd
    // but readable lines leave it complete. An empty line has the line feed as its tag, so the
    // "Fb" after it becomes its text and word b is lost. A second "Nx" under the same word makes
    // no new entry, and the r5 after it goes nowhere, hence x/0/0/0. Numbers are read as far as
    // they go: " 12x" gives 12, "abc" gives 0, and any other toLearn number than 0, such as 7,
    // shows as 1.
    const std::vector<Case> cases = {
        {"final line without line feed", "O\nFa\nNx\nGg", "a N:x/1/0/0; ", false},
        {"empty line takes the next as its text", "O\nFa\n\nFb\nFc\n", "a; c; ", true},
        {"repeated field keeps the last", "Fa\nsx\nsy\n", "a[y]; ", true},
        {"duplicate native entry", "Fa\nNx\nl0\nNx\nr5\n", "a N:x/0/0/0; ", true},
        {"duplicate expressions are both kept", "Fa\nEe\ntt\nEe\ntt\n", "a E:e=t E:e=t; ", true},
        {"duplicate membership adds nothing", "Fa\nGg\nGg\n", "a G:g; ", true},
        {"repeated word takes the records after it", "Fa\nNx\nFb\nFa\nNy\nsz\n", "a N:x/1/0/0 N:y/1/0/0; b; ", true},
        {"records before any word are dropped", "O\nNx\nEe\nGg\nFa\n", "a; ", true},
        {"records after an empty word are dropped", "Fa\nF\nNx\nGg\nFb\n", "a; b; ", true},
        {"records after an undecodable word are dropped", "Fa\nF\xff\nNx\nEe\nFb\n", "a; b; ", false},
        {"invalid UTF-8 reads as empty", "Fa\nNx\xc3\nNy\nEe\xed\xa0\x80\n", "a N:y/1/0/0; ", false},
        {"overlong UTF-8 reads as empty", "F\xc0\xae\nFb\n", "b; ", false},
        {"undecodable setting line", "O\nl student=\xff\nFa\n", "a; ", false},
        {"zero byte at a line start is skipped", "Fa\n\0Nx\n\0\0Gg\n"s, "a N:x/1/0/0 G:g; ", true},
        {"carriage return stays in the text", "Fa\r\nNx\r\n", "a\r N:x\r/1/0/0; ", true},
        {"numbers", "Fa\nNx\nl 0\nr-3\nwabc\nNy\nl7\nr 12x\n", "a N:x/0/-3/0 N:y/1/12/0; ", true},
        {"field that is not of its record is ignored", "Fa\nqjunk\nl0\nNx\nsy\n", "a N:x/1/0/0; ", true},
        {"5,000-byte word is read whole", "F" + longWord + "\nNx\n", longWord + " N:x/1/0/0; ", true},
        {"zero byte after the last line", "Fa\n\0"s, "a; ", false},
        {"nothing at all", "", "", true},
    };
    for (const Case& c : cases) {
        data->Clear();
        // A new reader for each case, so that no current word is carried over from the content
        // before. The size is passed along because some contents hold zero bytes.
        CourseFileReader reader(data->FileTarget());
        const bool complete = reader.ReadEntry(c.content.data(), c.content.size());
        EXPECT_EQ(DumpCourse(*data), c.course) << c.name;
        EXPECT_EQ(complete, c.complete) << c.name;
    }
}

TEST_F(CourseFile, WordWithVeryManyEntriesAndGroups)
{
    // Duplicates come before and after the word has many entries, and after a
    // repeated word line has made it current again.
    const int many = 100000;
    std::string content = "O\nFa\nNx0\nGg0\nNx0\nGg0\n";
    for (int i = 1; i < many; ++i)
        content += "Nx" + std::to_string(i) + "\nGg" + std::to_string(i) + "\n";
    // The second "Fa" makes the first word current again. Of the three entries x5, x99999 and x40
    // and their groups none is new to it, so only "new" is added there.
    content += "Fb\nNx0\nGg0\nFa\nNx5\nGg5\nNx99999\nGg99999\nNnew\nGnew\nNx40\nGg40\n";
    data->Clear();
    CourseFileReader(data->FileTarget()).ReadEntry(content.data(), content.size());

    // Entries belong to one word: a has x0 to x99999 as ids 1 to 100000, the x0 of b takes 100001,
    // and "new" therefore gets 100002. Groups are shared between words: the g0 of b is the one
    // with id 1, so the group "new" gets 100001, one less than the entry.
    EXPECT_EQ(data->CountNatives(1), many + 1);
    EXPECT_EQ(data->CountNatives(2), 1);
    EXPECT_EQ(data->FindNative(1, "new"), many + 2);
    EXPECT_EQ(FromUtf8(data->GetNativeText(many)), "x99999");
    int memberships = 0;
    LinkPosition position;
    while (data->NextGroupOf(position, 1))
        ++memberships;
    EXPECT_EQ(memberships, many + 1);
    EXPECT_EQ(data->FindGroup("new"), many + 1);
    EXPECT_EQ(data->FindGroup("g0"), 1);
}

TEST_F(CourseFile, SettingLines)
{
    // The value starts after the first equals sign, so student becomes "a=b", and a line without
    // one gives an empty value. The lines of groups d and o are passed over, while a name the
    // course does not know, in group q, is still kept.
    const std::string content = "O\n"
                                "l student=a=b\n"
                                "l author\n"
                                "l license=\n"
                                "d file=elsewhere\n"
                                "o autosave=1\n"
                                "q unknown=7\n"
                                "Fa\n";
    data->SetSetting('l', "license", "x", false);
    data->Clear();
    CourseFileReader(data->FileTarget()).ReadEntry(content.data(), content.size());
    EXPECT_EQ(data->GetSetting('l', "student"), "a=b");
    EXPECT_EQ(data->GetSetting('l', "author"), "");
    EXPECT_EQ(data->GetSetting('l', "license"), "");
    // A course cannot change the installation.
    EXPECT_EQ(data->GetSetting('d', "file"), "default");
    EXPECT_EQ(data->GetSetting('o', "autosave"), "");
    EXPECT_EQ(data->GetSetting('q', "unknown"), "7");
}

TEST_F(CourseFile, LinesSplitTheSameInAnyBlocks)
{
    struct Recorder : LineSplitter::Handler
    {
        std::vector<std::string> lines;
        void OnLine(unsigned char tag, const char* text, size_t length) override
        {
            lines.push_back(std::string(1, static_cast<char>(tag)) + "|" + std::string(text, length));
        }
    };
    // Four whole lines and a rest. The zero byte at a line start is skipped, the line feed after
    // it becomes a tag with the text "x", and the last "E" has no line feed, so it is not handed
    // over but reported by HasBytesAfterLastLine. The s suffix keeps the zero byte in the string.
    const std::string content = "Fab\n\0\nx\nN"s + std::string(3000, 'n') + "\nGg\nE";
    Recorder whole;
    LineSplitter(whole).Feed(content.data(), content.size());
    ASSERT_EQ(whole.lines.size(), 4u);
    EXPECT_EQ(whole.lines[1], "\n|x");
    // Blocks of 1 put a break between all neighbouring bytes, also between a tag and its text;
    // even blocks of 1000 leave the line of 3000 n spread over several calls.
    for (size_t block : {1, 2, 3, 7, 1000}) {
        Recorder pieces;
        LineSplitter splitter(pieces);
        for (size_t at = 0; at < content.size(); at += block)
            splitter.Feed(content.data() + at, std::min(block, content.size() - at));
        EXPECT_EQ(pieces.lines, whole.lines) << block;
        EXPECT_TRUE(splitter.HasBytesAfterLastLine());
        EXPECT_FALSE(splitter.CutLongLine());
    }

    // A line beyond any real text (a hostile file) keeps memory bounded.
    struct Lengths : LineSplitter::Handler
    {
        std::vector<size_t> lengths;
        void OnLine(unsigned char, const char*, size_t length) override { lengths.push_back(length); }
    } lengths;
    LineSplitter splitter(lengths);
    const std::string block(1 << 20, 'a');
    splitter.Feed("F", 1);
    // The condition lets one block more through than fits, so the line is longer than MaxLineBytes
    // whatever that limit is. The handler gets exactly the limit, the tag not counted, and the
    // rest of the line is dropped up to its line feed, so that "Gx" is read as a line of its own.
    for (size_t sent = 0; sent <= LineSplitter::MaxLineBytes; sent += block.size())
        splitter.Feed(block.data(), block.size());
    splitter.Feed("\nGx\n", 4);
    EXPECT_EQ(lengths.lengths, (std::vector<size_t>{LineSplitter::MaxLineBytes, 1}));
    EXPECT_TRUE(splitter.CutLongLine());
    EXPECT_FALSE(splitter.HasBytesAfterLastLine());
}

TEST_F(CourseFile, LongLinesAndLineFeedsInTexts)
{
    const wxString huge(wxUniChar(0x00E9), 300000); // 600,000 bytes: spans read blocks
    int id;
    data->AddWord(ToUtf8(huge), id);
    data->AddNative(id, "two\nlines");
    data->AddExpression(id, "x\ny", "a\nb");
    ASSERT_TRUE(data->SaveCourse());
    const std::string text = ReadZip(CoursePath()).bytes;
    // A line feed inside a text would end its line and turn "lines" into a record with the tag l,
    // so it is stored as a space.
    EXPECT_NE(text.find("\nNtwo lines\n"), std::string::npos);
    EXPECT_NE(text.find("\nEx y\nta b\n"), std::string::npos);

    Restart();
    data->LoadCourse();
    EXPECT_EQ(data->FindWord(ToUtf8(huge)), 1);
    EXPECT_EQ(FromUtf8(data->GetNativeText(1)), "two lines");
    EXPECT_EQ(FromUtf8(data->GetExpressionTranslation(1)), "a b");
}

TEST_F(CourseFile, TextsEnterTheCourseAsTheFileHoldsThem)
{
    // A line feed would be a space after a reload: the duplicate rules see it at once.
    int word;
    ASSERT_TRUE(data->AddWord("a\nb", word));
    int again = 0;
    EXPECT_FALSE(data->AddWord("a b", again));
    // A refused AddWord still hands back an id, that of the word already there.
    EXPECT_EQ(again, word);
    int other;
    ASSERT_TRUE(data->AddWord("c", other));
    // The new name is compared in its stored form, "a b", which the first word already has.
    EXPECT_FALSE(data->RenameWord(other, "a\nb"));
    ASSERT_TRUE(data->RenameWord(other, "c\nd"));
    EXPECT_EQ(data->FindWord("c d"), other);
    data->SetSpelling(word, "s\nt");
    int native;
    ASSERT_TRUE(data->AddNative(word, "x\ny", native));
    EXPECT_FALSE(data->AddNative(word, "x y"));
    int expression;
    ASSERT_TRUE(data->AddExpression(word, "e\nf", "t\nu", expression));
    EXPECT_FALSE(data->AddExpression(word, "e f", "t u"));
    // A code point that UTF-8 cannot carry is written as U+FFFD.
    ASSERT_TRUE(data->AddWord(ToUtf8(wxString(wxUniChar(0xFFFD)) + "z")));
    // The lone surrogate becomes U+FFFD, which makes this text equal to the one added just before.
    EXPECT_FALSE(data->AddWord(ToUtf8(wxString(1, static_cast<wchar_t>(0xD800)) + "z")));
    int changed;
    ASSERT_TRUE(data->AddNative(other, "n", changed));
    ASSERT_TRUE(data->SetNativeText(changed, "m\nn"));
    ASSERT_TRUE(data->SetExpression(expression, "g\nh", "i\nj"));
    // Group names too: two groups would be one after a reload.
    data->SetWordGroup(other, "k\nl", true);
    int group = 0;
    EXPECT_FALSE(data->AddGroup("k l", group));
    EXPECT_EQ(group, data->FindGroup("k l"));
    ASSERT_TRUE(data->AddGroup("o\np", group));
    EXPECT_EQ(FromUtf8(data->GetGroupName(group)), "o p");
    const std::string course = DumpCourse(*data);
    // The group "o p" is missing here because no word is in it.
    EXPECT_EQ(course, "a b[s t] N:x y/1/0/0 E:g h=i j; c d N:m n/1/0/0 G:k l; \xEF\xBF\xBDz; ");

    // Longer than the reader takes of a line: cut at a character boundary.
    const size_t limit = LineSplitter::MaxLineBytes;
    const wxString longWord = wxString('w', limit + 1000);
    const wxString wide = wxString(wxUniChar(0x00E9), limit / 2 + 5); // two bytes each
    // The four bytes of the last character would start at limit - 2 and end two bytes past the
    // limit. Cutting inside it would leave invalid UTF-8, so the whole character goes and limit -
    // 2 bytes remain.
    const wxString straddling = wxString('s', limit - 2) + wxUniChar(0x1F600); // four bytes at the end
    int longId, wideId, straddlingId;
    ASSERT_TRUE(data->AddWord(ToUtf8(longWord), longId));
    ASSERT_TRUE(data->AddWord(ToUtf8(wide), wideId));
    ASSERT_TRUE(data->AddWord(ToUtf8(straddling), straddlingId));
    // Compared with == inside EXPECT_TRUE, since EXPECT_EQ would print both texts in full when
    // they differ, and they are as long as the line limit.
    EXPECT_TRUE(FromUtf8(data->GetWordText(longId)) == longWord.Left(limit));
    EXPECT_TRUE(FromUtf8(data->GetWordText(wideId)) == wide.Left(limit / 2));
    EXPECT_TRUE(FromUtf8(data->GetWordText(straddlingId)) == straddling.Left(limit - 2));
    // Cut to the limit, this text is the same as the long word already stored, so it counts as a
    // duplicate.
    EXPECT_FALSE(data->AddWord(ToUtf8(longWord + "x")));
    data->RemoveWord(wideId);
    data->RemoveWord(straddlingId);

    // What was written reads back whole.
    ASSERT_TRUE(data->SaveCourse());
    Restart();
    data->LoadCourse();
    // Three words stand before it in the file, "a b", "c d" and the one with U+FFFD, as the other
    // two long words were removed.
    EXPECT_EQ(data->FindWord(ToUtf8(longWord.Left(limit))), 4);
    EXPECT_EQ(DumpCourse(*data).substr(0, course.size()), course);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(wxFileExists(CoursePath() + ".bak"));
}

TEST_F(CourseFile, LoadingReplacesTheCourseAndItsSettings)
{
    // With B as the active group, word a in group A is inactive and word b is active.
    PutCourse("O\nl student=Ann\ng active=B\nFa\nGA\nFb\nGB\n");
    PutCourse("O\nFz\n", "other");
    data->SetSetting('o', "autosave", "5", true);
    data->LoadCourse();
    EXPECT_EQ(data->GetSetting('l', "student"), "Ann");
    EXPECT_FALSE(data->IsWordActive(1));
    EXPECT_TRUE(data->IsWordActive(2));
    // The setting of group o outlives the load, and 5 becomes 5 * 60 * 1000 = 300000.
    EXPECT_EQ(data->GetAutosavePeriod(), 300000);

    data->SetSetting('d', "file", "other", true);
    data->LoadCourse();
    EXPECT_EQ(DumpCourse(*data), "z; ");
    // The second file has no setting lines, so student and the active groups must be emptied, not
    // left over from the first course. With no active group chosen, the word counts as active
    // although it is in no group.
    EXPECT_EQ(data->GetSetting('l', "student"), "");
    EXPECT_EQ(data->GetSetting('g', "active"), "");
    EXPECT_TRUE(data->IsWordActive(1));
    EXPECT_EQ(data->GetSetting('d', "file"), "other");
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(CourseFile, MissingCourseFallsBackToDefault)
{
    PutCourse("O\nFa\n");
    data->SetSetting('d', "file", "spanish", true);
    data->LoadCourse();
    EXPECT_EQ(data->GetSetting('d', "file"), "default");
    EXPECT_EQ(DumpCourse(*data), "a; ");
}

// A switch names the next course before it loads it: a save in between
// writes the course in memory under its own name, never over the other file.
TEST_F(CourseFile, SaveWritesTheCourseUnderTheNameItWasLoadedWith)
{
    PutCourse("O\nFa1\n", "aaa");
    PutCourse("O\nFz1\n", "zzz");
    data->SetSetting('d', "file", "zzz", true);
    data->LoadCourse();
    EXPECT_EQ(data->CourseName(), "zzz");
    data->AddWord("z2");
    // From here to the next load the setting and CourseName differ on purpose: the setting names
    // what to load, CourseName where a save goes. Saving by the setting would put z1 and z2 into
    // the file of aaa.
    data->SetSetting('d', "file", "aaa", true);
    EXPECT_EQ(data->CourseName(), "zzz");
    ASSERT_TRUE(data->SaveCourse());
    EXPECT_EQ(ReadZip(CoursePath("aaa")).bytes, "O\nFa1\n");
    EXPECT_EQ(ReadZip(CoursePath("zzz")).bytes, "O\nFz1\nFz2\n");
    data->LoadCourse();
    EXPECT_EQ(data->CourseName(), "aaa");
    EXPECT_EQ(DumpCourse(*data), "a1; ");

    // A course named for New or Copy, and a rename, are the course's own names.
    data->NameCourse("fresh");
    ASSERT_TRUE(data->SaveCourse());
    EXPECT_EQ(ReadZip(CoursePath("fresh")).bytes, "O\nFa1\n");
    ASSERT_TRUE(data->SaveCourseAs("renamed"));
    EXPECT_EQ(data->CourseName(), "renamed");
    EXPECT_EQ(data->GetSetting('d', "file"), "renamed");

    // A course whose file has gone (nor is there a default one) is not
    // replaced: it keeps its name, and the current course stays it.
    wxRemoveFile(CoursePath("renamed"));
    data->SetSetting('d', "file", "gone", true);
    data->LoadCourse();
    EXPECT_EQ(data->GetSetting('d', "file"), "renamed");
    EXPECT_EQ(DumpCourse(*data), "a1; ");
}

TEST_F(CourseFile, NeitherFileLeavesTheCourseAndSeedsAnyway)
{
    data->AddWord("kept");
    data->SetSetting('l', "student", "Ann", false);
    data->SetSetting('o', "autosave", "5", true);
    data->SetSetting('d', "file", "spanish", true);
    // Shows that LoadCourse seeds the random numbers even when it finds no file. If it left the
    // generator alone, the same seed would make std::rand return the value of first once more.
    std::srand(1);
    const int first = std::rand();
    std::srand(1);
    data->LoadCourse();
    EXPECT_NE(std::rand(), first);
    // The setting returns to the name of the course still in memory, which was never given another
    // name than the default one.
    EXPECT_EQ(data->GetSetting('d', "file"), "default");
    EXPECT_EQ(DumpCourse(*data), "kept; ");
    EXPECT_EQ(data->GetSetting('l', "student"), "Ann");
    // The setting says 5, yet the period stays 0: here no course was loaded, while after a
    // successful load the same setting gives 300000.
    EXPECT_EQ(data->GetAutosavePeriod(), 0);
    EXPECT_EQ(ui.busyCalls, 0);
}

TEST_F(CourseFile, CourseNameThatIsNoPlainFileName)
{
    PutCourse("O\nFa\n");
    wxMkdir(home.AppFolder() + "evil");
    // A readable course really lies at this path, so a name taken as a path would show up as the
    // word "evil" in the dump below.
    ASSERT_TRUE(WriteBytes(home.AppFolder() + "evil/x.tml", MakeZip("O\nFevil\n")));
    // A zero character would end the path early, so that the temporary file
    // and the course file became one file.
    const std::vector<wxString> names = {"../evil/x", "a/b", "a\\b", "..", ".", wxString(L"a\0.x", 4)};
    for (const wxString& name : names) {
        data->SetSetting('d', "file", name, true);
        data->LoadCourse();
        EXPECT_EQ(data->GetSetting('d', "file"), "default") << name;
        EXPECT_EQ(DumpCourse(*data), "a; ") << name;

        EXPECT_FALSE(data->SaveCourseAs(name)) << name; // as Rename would
        EXPECT_EQ(data->GetSetting('d', "file"), "default") << name;
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.messages.back().caption, "Error");
        EXPECT_EQ(ui.messages.back().text, "Can not save file (" + home.DictFolder() + name + ".tml)");
        EXPECT_TRUE(ui.messages.back().Is(MessageIcon::Error));
    }
    EXPECT_EQ(ReadZip(home.AppFolder() + "evil/x.tml").bytes, "O\nFevil\n");
    // This is the file that a path ending early at the zero character would have made.
    EXPECT_FALSE(wxFileExists(home.DictFolder() + "a"));
}

TEST_F(CourseFile, DamagedFilesLoadWhatIsThereAndAreKept)
{
    // A good course of 400 words that compress poorly, so that a cut file
    // holds part of them.
    std::string goodContent = "O\n";
    for (int i = 0; i < 400; ++i)
        goodContent += wxString::Format("Fword%d %x\nNnative %d\nl1\nr0\nw0\n", i, i * 2654435761u, i * 7919)
                           .ToStdString();
    const std::string good = MakeZip(goodContent);
    // These four bytes open an entry of the central directory, which a ZIP archive keeps after the
    // packed data. A cut at this point leaves the data whole and takes away just the index.
    const size_t directory = good.find("PK\1\2");
    ASSERT_NE(directory, std::string::npos);
    // The entry is stored unpacked, so the word can be found and changed in the archive itself.
    // The checksum in the archive still belongs to the old text, and no longer fits.
    std::string badChecksum = MakeZip(goodContent, "data.txt", true);
    badChecksum[badChecksum.find("word200")] = 'W';
    std::string latin1 = goodContent;
    // The literals are split after \xdf because a hex escape takes all hex digits that follow, and
    // the "e" is one. This adds a word that cannot be decoded, with records of its own; all of
    // them are dropped and the count stays at 400.
    latin1.insert(latin1.find("Fword200 "), "FStra\xdf" "e\nNstreet\nl1\nr0\nw0\nEdie Stra\xdf" "e\ntthe street\n");
    std::string expressions = "O\nFa\n";
    // Runs one time more than the limit, so exactly one expression is too many. The "Nx" after it
    // is dropped as well, but the "Fb" line starts a new word with a count of its own, and its
    // entry is read.
    for (size_t i = 0; i <= CourseFileReader::MaxRecordsPerWord; ++i)
        expressions += "Ee\ntt\n";
    expressions += "Nx\nFb\nNy\n";
    // One line that never ends, inflating past any real course.
    const size_t blocks = ZipLineReader::MaxEntryBytes / (1 << 20) + 1;
    const std::string inflating = MakeZipOfRepeats("O\nFa\nN", std::string(1 << 20, 'x'), blocks, "\nFb\n");

    // A damaged file gives at most the words before the damage, in order.
    struct Case
    {
        const char* name;
        std::string file;
        size_t minWords, maxWords;
        bool damaged;
        int firstWordExpressions = -1;
    };
    const std::vector<Case> cases = {
        {"whole course", good, 400, 400, false},
        {"not a ZIP archive", "this is no archive", 0, 0, true},
        {"empty ZIP archive", MakeEmptyZip(), 0, 0, true},
        {"empty file", "", 0, 0, true},
        {"a line in Latin-1", MakeZip(latin1), 400, 400, true},
        {"cut by its last byte", good.substr(0, good.size() - 1), 400, 400, true},
        {"cut in the end-of-archive record", good.substr(0, good.size() - 12), 400, 400, true},
        {"cut in the directory", good.substr(0, directory + 30), 400, 400, true},
        {"cut before the directory", good.substr(0, directory), 400, 400, true},
        {"cut in half", good.substr(0, good.size() / 2), 150, 250, true},
        {"stored entry cut in half", badChecksum.substr(0, badChecksum.size() / 2), 150, 250, true},
        {"bad checksum", badChecksum, 400, 400, true},
        {"bytes after the last line", MakeZip("O\nFa\nFb"), 1, 1, true},
        {"folder entry first", MakeZipOf({{"course/", ""}, {"data.txt", goodContent}}), 400, 400, false},
        {"another file first", MakeZipOf({{"notes.txt", "mine"}, {"data.txt", goodContent}}), 400, 400, true},
        {"another file after", MakeZipOf({{"data.txt", goodContent}, {"notes.txt", "mine"}}), 400, 400, true},
        {"no data.txt", MakeZipOf({{"course/", ""}, {"words.txt", goodContent}}), 0, 0, true},
        // The rest of the course is still read after a word of too many records.
        {"bomb of repeated expressions", MakeZip(expressions), 2, 2, true,
         static_cast<int>(CourseFileReader::MaxRecordsPerWord)},
        {"inflates past any real course", inflating, 1, 1, true},
    };
    const wxString backup = CoursePath() + ".bak";
    for (const Case& c : cases) {
        MakeDictFolder();
        ASSERT_TRUE(WriteBytes(CoursePath(), c.file));
        // Without this, the copy for the next damaged case would get another name, as .bak would
        // be taken.
        if (wxFileExists(backup))
            wxRemoveFile(backup);
        ui.messages.clear();
        data->LoadCourse();
        size_t words = 0;
        // An id past the last word gives an empty text, which ends the count.
        while (!FromUtf8(data->GetWordText(static_cast<int>(words) + 1)).empty())
            ++words;
        EXPECT_GE(words, c.minWords) << c.name;
        EXPECT_LE(words, c.maxWords) << c.name;
        if (c.firstWordExpressions >= 0) {
            EXPECT_EQ(data->CountExpressions(1), c.firstWordExpressions) << c.name;
            EXPECT_EQ(data->CountNatives(1), 0) << c.name;
            EXPECT_EQ(data->CountNatives(2), 1) << c.name;
        }
        // What is read of the good course is its first words, in order.
        EXPECT_EQ(data->GetWordOrder().size(), words) << c.name;
        for (size_t i = 0; i < words; ++i) {
            const wxString text = FromUtf8(data->GetWordText(static_cast<int>(i) + 1));
            // Passes over the one word that bad checksum cases carry as "Word200". The space after
            // the number in the pattern keeps "word1" from matching "word10".
            if (text.StartsWith("word")) {
                EXPECT_TRUE(text.StartsWith(wxString::Format("word%zu ", i))) << c.name << ": " << text;
            }
        }

        // Told once, when the file is read, with a copy of its bytes.
        if (c.damaged) {
            EXPECT_EQ(ReadBytes(backup), c.file) << c.name;
            EXPECT_EQ(MessageTexts(), std::vector<wxString>{"Warning: Course file could not be read to its end, "
                                                            "a copy is kept (" + backup + ")"})
                << c.name;
            if (!ui.messages.empty()) {
                EXPECT_TRUE(ui.messages[0].Is(MessageIcon::Warning));
            }
        } else {
            EXPECT_FALSE(wxFileExists(backup)) << c.name;
            EXPECT_TRUE(ui.messages.empty()) << c.name;
        }

        // Nothing that was read is lost by a save, and the saved file reads whole.
        const std::string course = DumpCourse(*data);
        ASSERT_TRUE(data->SaveCourse()) << c.name;
        Restart();
        data->LoadCourse();
        EXPECT_TRUE(DumpCourse(*data) == course) << c.name;
        // Restart does not empty ui.messages, so a damaged case still shows the one message of its
        // first load, and the file just saved must add none.
        EXPECT_EQ(ui.messages.size(), c.damaged ? 1u : 0u) << c.name;
        if (c.damaged) {
            EXPECT_EQ(ReadBytes(backup), c.file) << c.name;
        }
    }
    // The folder still holds a backup from the last case, which must not be listed as a course.
    wxArrayString names;
    data->ListCourses(names);
    EXPECT_EQ(names, wxArrayString(1, "default"));
}

TEST_F(CourseFile, WhatADamagedFileHoldsIsRead)
{
    struct Case
    {
        const char* name;
        std::string file;
        std::string course;
    };
    const std::string content = "O\nl student=Ann\nFa\nNx\nl0\nr2\nw1\nEe\ntt\nGg\nFb\n";
    // An entry counts as the course only by its full name: "x/data.txt" is passed over, and the
    // "data.txt" behind it is read. In the Latin-1 case the entry and group of the unreadable word
    // must not fall to word a before it.
    const std::vector<Case> cases = {
        {"cut before the directory", MakeZip(content).substr(0, MakeZip(content).find("PK\1\2")),
         "a N:x/0/2/1 E:e=t G:g; b; "},
        {"folder and another file first",
         MakeZipOf({{"x/", ""}, {"x/data.txt", "O\nFwrong\n"}, {"data.txt", content}}),
         "a N:x/0/2/1 E:e=t G:g; b; "},
        {"a word in Latin-1", MakeZip("O\nFa\nFStra\xdf" "e\nNstreet\nGg\nFb\nNy\n"), "a; b N:y/1/0/0; "},
    };
    for (const Case& c : cases) {
        MakeDictFolder();
        ASSERT_TRUE(WriteBytes(CoursePath(), c.file));
        data->LoadCourse();
        EXPECT_EQ(DumpCourse(*data), c.course) << c.name;
    }
}

TEST_F(CourseFile, DamagedFileReadAgainKeepsEveryCopy)
{
    const std::string damaged = MakeZip("O\nFa\nFb");
    PutCourse("O\nFa\nFb");
    data->LoadCourse();
    // Takes the next free name, so the second copy has to move on to .bak3 and leave this file as
    // it is.
    ASSERT_TRUE(WriteBytes(CoursePath() + ".bak2", "someone else's"));
    data->LoadCourse();
    EXPECT_EQ(MessageTexts(),
              (std::vector<wxString>{
                  "Warning: Course file could not be read to its end, a copy is kept (" + CoursePath() + ".bak)",
                  "Warning: Course file could not be read to its end, a copy is kept (" + CoursePath() + ".bak3)"}));
    EXPECT_EQ(ReadBytes(CoursePath() + ".bak"), damaged);
    EXPECT_EQ(ReadBytes(CoursePath() + ".bak2"), "someone else's");
    EXPECT_EQ(ReadBytes(CoursePath() + ".bak3"), damaged);
    ASSERT_TRUE(data->SaveCourse());
    // Both loads have already made their copies, so the save has nothing more to keep or to tell.
    EXPECT_EQ(ui.messages.size(), 2u);
}

TEST_F(CourseFile, CopyThatCannotBeMadeKeepsTheDamagedFile)
{
    PutCourse("O\nFa\nFb");
    const std::string damaged = ReadBytes(CoursePath());
    const wxString backup = CoursePath() + ".bak";
    // The copy goes through a temporary file, whose name is taken here.
    ASSERT_TRUE(wxMkdir(backup + ".tmp"));
    data->LoadCourse();
    EXPECT_EQ(MessageTexts(), std::vector<wxString>{"Error: Can not save file (" + backup + ")"});
    // The save tries the copy again and fails again, which is the second message. It has to give
    // up there, since going on would replace the only file that holds the damaged bytes.
    EXPECT_FALSE(data->SaveCourse());
    EXPECT_EQ(ReadBytes(CoursePath()), damaged);
    EXPECT_EQ(ui.messages.size(), 2u);

    // Once the copy can be made, it is made before the file is replaced.
    ASSERT_TRUE(wxRmdir(backup + ".tmp"));
    ASSERT_TRUE(data->SaveCourse());
    EXPECT_EQ(ReadBytes(backup), damaged);
    EXPECT_EQ(ui.messages.back().text, "Course file could not be read to its end, a copy is kept (" + backup + ")");
    // "Fb" had no line feed and was never taken as a word, so it survives only in the backup.
    EXPECT_EQ(ReadZip(CoursePath()).bytes, "O\nFa\n");
}

TEST_F(CourseFile, UnreadableFileIsSaidOnceAndLeftAlone)
{
    // Another user's private file: nothing of it can be read, so nothing may replace it.
    PutCourse("O\nFa\n");
    const std::string stored = ReadBytes(CoursePath());
    // Mode 0 denies reading even to the owner. It would not by itself prevent a rename over the
    // file, which depends on the rights to the folder, so the save has to refuse on its own
    // account.
    ASSERT_EQ(chmod(CoursePath().fn_str(), 0), 0);
    {
        // The block ends the life of asAnyUser before the mode is set back and the file is
        // compared.
        NoFileOverride asAnyUser;
        data->LoadCourse();
        EXPECT_TRUE(data->SaveCourse()); // an empty course: nothing to save
        data->AddWord("new");
        EXPECT_FALSE(data->SaveCourse()); // now there is, and it cannot go there
    }
    EXPECT_EQ(MessageTexts(), (std::vector<wxString>{"Error: Can not read file (" + CoursePath() + ")",
                                                     "Error: Can not save file (" + CoursePath() + ")"}));
    ASSERT_EQ(chmod(CoursePath().fn_str(), 0600), 0);
    EXPECT_EQ(ReadBytes(CoursePath()), stored);
    EXPECT_FALSE(wxFileExists(CoursePath() + ".bak"));

    // Once it can be read, it is the course again.
    data->LoadCourse();
    EXPECT_EQ(DumpCourse(*data), "a; ");
    ASSERT_TRUE(data->SaveCourse());
    EXPECT_EQ(ui.messages.size(), 2u);
}

TEST_F(CourseFile, DamagedFileRemovedBeforeTheSaveIsNotSaidToBeKept)
{
    PutCourse("O\nFa\nFb");
    ASSERT_TRUE(wxMkdir(CoursePath() + ".bak.tmp")); // no copy at the load
    data->LoadCourse();
    ASSERT_TRUE(wxRemoveFile(CoursePath()));
    // Drops the message about the failed copy at the load, so that what is counted below comes
    // from the save alone.
    ui.messages.clear();
    // With the file gone there are no bytes left to copy. The folder blocking the copy is still in
    // place, so an attempt to make one would fail and be reported.
    ASSERT_TRUE(data->SaveCourse());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(wxFileExists(CoursePath() + ".bak"));
    EXPECT_EQ(ReadZip(CoursePath()).bytes, "O\nFa\n");
}

TEST_F(CourseFile, CheckSumErrorKeepsTheRecordsBeforeIt)
{
    std::string stored = MakeZip("O\nFa\nFb\nFc\n", "data.txt", true);
    // Turns the line of word c into a group line and breaks the checksum, which covers the whole
    // entry and can be judged only at its end. By then the words before it have been handed over.
    // The comparison stops after "a; b", leaving open whether the changed record is kept.
    stored[stored.find("Fc")] = 'G';
    MakeDictFolder();
    ASSERT_TRUE(WriteBytes(CoursePath(), stored));
    data->LoadCourse();
    EXPECT_EQ(DumpCourse(*data).substr(0, 4), "a; b");
}

// A course that a start found no file for is not the learner's until it
// holds something: an empty one makes no file, not even after time on it.
TEST_F(CourseFile, NoFileIsMadeForAnEmptyCourseTheLearnerDidNotMake)
{
    // A clock that moves only when the test adds to now, so a minute passes without waiting.
    struct HandTime : TimeSource
    {
        int64_t NowMilliseconds() override { return now; }
        int64_t now = 1000000;
    } clock;
    SetTimeSource(&clock);
    data->LoadCourse();
    data->ResumeTime();
    clock.now += 60000; // a minute on the Learn page, with nothing to learn
    data->PauseTime();
    // The clock is a local object, so the pointer to it is withdrawn as soon as the time has been
    // counted.
    SetTimeSource(nullptr);
    // Saving succeeds without writing anything, as there is nothing to lose.
    ASSERT_TRUE(data->SaveCourse());
    EXPECT_FALSE(wxFileExists(CoursePath()));

    // What makes it the learner's, and what its file then holds.
    const std::vector<std::pair<std::function<void(CData&)>, std::string>> made = {
        {[](CData& d) { d.AddWord("a"); }, "O\nFa\n"},
        {[](CData& d) { d.SetSetting('l', "student", "Ann", false); }, "O\nl student=Ann\n"},
        {[](CData& d) { d.NameCourse("default"); }, "O\n"}, // New
    };
    for (const auto& [change, saved] : made) {
        // Each round must start without a file, or the load would find the course saved by the
        // round before. In the first round there is none, and remove then simply returns false.
        std::filesystem::remove(std::string(CoursePath().fn_str()));
        Restart();
        data->LoadCourse();
        change(*data);
        ASSERT_TRUE(data->SaveCourse()) << saved;
        EXPECT_EQ(ReadZip(CoursePath()).bytes, saved);
        // Once saved it is the learner's: emptied, it is saved empty.
        data->Clear();
        // Clear alone would not do for the second change, whose "l student=Ann" line is a setting
        // and not a word.
        data->ResetCourseSettings();
        ASSERT_TRUE(data->SaveCourse()) << saved;
        EXPECT_EQ(ReadZip(CoursePath()).bytes, "O\n") << saved;
    }
    // So is a course read from its file.
    PutCourse("O\nFa\n", "read");
    data->SetSetting('d', "file", "read", true);
    data->LoadCourse();
    data->Clear();
    // The same empty content made no file at the top of this test. Here the course came from a
    // file, so the save must write the emptied course over it, or the deleted word would return
    // with the next load.
    ASSERT_TRUE(data->SaveCourse());
    EXPECT_EQ(ReadZip(CoursePath("read")).bytes, "O\n");
    EXPECT_TRUE(ui.messages.empty());
}
