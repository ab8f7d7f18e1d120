/*
 * Checks ExportCsvFile down to the byte. It writes the active words as tab-separated lines ending
 * in CR LF, in one of two layouts, and returns the number of lines written, or -1 after showing
 * one error message. The tests also look at what stays on disk: an old file is replaced whole or
 * kept whole, and the name given by AtomicFileWriter::TemporaryPath is not left behind.
 */
#include "data/AtomicFileWriter.h"
#include "dictionary/core/CsvExport.h"

#include "tests/support/DataTest.h"
#include "tests/support/FileSizeLimit.h"

#include <wx/filefn.h>

namespace {

class CsvExport : public DataTest
{
protected:
    wxString Path() const { return home.Path() + "/export.csv"; }

    // Words in an order that is not that of their texts, one without entries,
    // one with a known entry, and the group "G" holding two of them.
    void AddCourse()
    {
        const int zebra = Word("zebra");
        Native(zebra, "Zebra");
        const int haus = Word("Haus", "haus");
        Native(haus, "house");
        // The entry added with false is exported like the others, as "house;home" in the expected
        // line.
        Native(haus, "home", false);
        // Has no translation: one line per word writes it with an empty second column, one line
        // per entry leaves it out.
        const int empty = Word("apple", wxString::FromUTF8("ˈæpl"));
        Word(wxString::FromUTF8("Ähre"));
        const int bare = Word("Baum");
        Native(bare, "tree");
        int group = -1;
        data->AddGroup("G", group);
        data->SetWordGroup(haus, "G", true);
        data->SetWordGroup(empty, "G", true);
    }

    // Clears the messages at the end, so a test can call it after each failing export.
    void ExpectOneMessage(const wxString& text, const wxString& caption = "Error")
    {
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, text);
        EXPECT_EQ(ui.messages[0].caption, caption);
        ui.messages.clear();
    }
};

} // namespace

TEST_F(CsvExport, BothLayoutsByteForByte)
{
    AddCourse();
    struct Case
    {
        const char* what;
        bool perNative;
        const char* activeGroups;
        int count;
        std::string bytes;
    };
    // Lines are ordered by text with capitals first: Baum, Haus, apple, zebra, then Ähre, whose
    // first byte lies above "z". The last column is the second text given to Word. The count is of
    // lines, not words: Haus alone makes two of the four lines when each entry has its own.
    const std::vector<Case> cases = {
        {"one line per word", false, "", 5,
         "Baum\ttree\t\r\nHaus\thouse;home\thaus\r\napple\t\t\xcb\x88\xc3\xa6pl\r\nzebra\tZebra\t\r\n"
         "\xc3\x84hre\t\t\r\n"},
        {"one line per entry", true, "", 4,
         "Baum\ttree\t\r\nHaus\thouse\thaus\r\nHaus\thome\thaus\r\nzebra\tZebra\t\r\n"},
        {"active group, one line per word", false, "G", 2,
         "Haus\thouse;home\thaus\r\napple\t\t\xcb\x88\xc3\xa6pl\r\n"},
        {"active group, one line per entry", true, "G", 2, "Haus\thouse\thaus\r\nHaus\thome\thaus\r\n"},
    };
    for (const Case& c : cases) {
        // An empty string lets all words through; "G" leaves only Haus and apple.
        data->SetActiveGroups(c.activeGroups);
        EXPECT_EQ(ExportCsvFile(Path(), c.perNative), c.count) << c.what;
        EXPECT_EQ(ReadBytes(Path()), c.bytes) << c.what;
        EXPECT_TRUE(ui.messages.empty()) << c.what;
        EXPECT_EQ(ui.busyDepth, 0);
        EXPECT_FALSE(wxFileExists(AtomicFileWriter::TemporaryPath(Path()))) << c.what;
    }
}

TEST_F(CsvExport, ReplacesAnOldFileWhole)
{
    // Much longer than the new content, so a file overwritten without being cut would show a tail
    // of "x".
    ASSERT_TRUE(WriteBytes(Path(), std::string(10000, 'x') + "\n"));
    Native(Word("a", "b"), "c");
    EXPECT_EQ(ExportCsvFile(Path(), false), 1);
    const std::string first = ReadBytes(Path());
    EXPECT_EQ(first, "a\tc\tb\r\n");
    EXPECT_EQ(ExportCsvFile(Path(), false), 1);
    EXPECT_EQ(ReadBytes(Path()), first);

    // No active word: an empty file, and 0.
    int none = -1;
    ASSERT_TRUE(data->AddGroup("none", none));
    data->SetActiveGroups("none");
    EXPECT_EQ(ExportCsvFile(Path(), true), 0);
    // The old line must be gone: an export of nothing still replaces the file.
    EXPECT_EQ(ReadBytes(Path()), "");
    EXPECT_TRUE(wxFileExists(Path()));
}

TEST_F(CsvExport, LineFeedInsideATextCannotStartALine)
{
    // The line feed becomes a space; written as it is, it would break one record into two lines.
    Native(Word("a\nb"), "c\nd");
    EXPECT_EQ(ExportCsvFile(Path(), true), 1);
    EXPECT_EQ(ReadBytes(Path()), "a b\tc d\t\r\n");
}

TEST_F(CsvExport, FullDiskKeepsTheOldFileAndSaysSo)
{
    // Big enough that the export cannot fit under the limit below.
    for (int i = 0; i < 2000; ++i)
        Native(Word(wxString::Format("word%04d", i)), "a translation long enough");
    const std::string old = "the old export\r\n";
    ASSERT_TRUE(WriteBytes(Path(), old));
    const wxString fresh = home.Path() + "/fresh.csv";
    {
        // Holds until the end of the block. Each line takes 37 bytes, so 2000 of them need 74,000,
        // far beyond 4096.
        FileSizeLimit limit(4096);
        // The limit is real: even root cannot write past it.
        EXPECT_FALSE(WriteBytes(home.Path() + "/probe", std::string(8192, 'p')));
        EXPECT_EQ(ExportCsvFile(Path(), false), -1);
        EXPECT_EQ(ExportCsvFile(fresh, true), -1);
    }
    ASSERT_EQ(ui.messages.size(), 2u);
    // The second line of the message gives the system's reason for the failure.
    EXPECT_EQ(ui.messages[0].text, "Can not save file (" + Path() + ")\nFile too large");
    EXPECT_EQ(ui.messages[0].caption, "Error");
    EXPECT_TRUE(ui.messages[0].Is(MessageIcon::Error));
    EXPECT_EQ(ui.messages[1].text, "Can not save file (" + fresh + ")\nFile too large");
    EXPECT_EQ(ReadBytes(Path()), old);
    // A failed export to a new path leaves neither the file nor its temporary one.
    EXPECT_FALSE(wxFileExists(fresh));
    EXPECT_FALSE(wxFileExists(AtomicFileWriter::TemporaryPath(Path())));
    EXPECT_FALSE(wxFileExists(AtomicFileWriter::TemporaryPath(fresh)));
    EXPECT_EQ(ui.busyDepth, 0);

    // Without the limit the same export goes through.
    ui.messages.clear();
    // The same export now succeeds, so the failure came from the limit and left nothing in the
    // way.
    EXPECT_EQ(ExportCsvFile(Path(), false), 2000);
    EXPECT_GT(ReadBytes(Path()).size(), 4096u);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CsvExport, FileThatCannotBeCreatedIsAnError)
{
    Native(Word("a"), "b");
    const wxString plain = home.Path() + "/plain";
    ASSERT_TRUE(WriteBytes(plain, "x"));
    // A plain file stands where a folder is needed, so nothing can be created below it. This
    // failure has a message of its own, without the path.
    const wxString inside = plain + "/export.csv";
    EXPECT_EQ(ExportCsvFile(inside, false), -1);
    ExpectOneMessage("Export error. Can not create file.");
    EXPECT_EQ(ReadBytes(plain), "x");
    // Missing folders are not made on the way.
    EXPECT_EQ(ExportCsvFile(home.Path() + "/no/such/folder/export.csv", false), -1);
    ExpectOneMessage("Export error. Can not create file.");
}
