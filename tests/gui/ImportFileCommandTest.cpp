/*
 * Runs the main window's import command with the file and options dialogs answered in advance, and
 * checks the course, the messages, the status bar and the page shown. Answers are queued before
 * the command starts, since it asks for them while it runs. SetUp leaves one word in the active
 * group X; an import is expected to end that choice even if it brings in nothing, while a
 * cancelled file dialog leaves it alone.
 */
#include "tests/gui/MainFrameFixture.h"


namespace {

class ImportFileCommand : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        int id = -1;
        theData->AddWord("old", id);
        theData->SetWordGroup(id, "X", true);
        theData->SetActiveGroups("X;");
        // Written before Build, which reads the hints. There must be more than one, or the next
        // hint could not be told from the last.
        WriteManyHints();
        Build();
    }

    // Takes std::nullopt for a cancelled file dialog. The hint is noted before the command runs,
    // so that Refreshed compares the text before and after it.
    void RunImport(std::optional<wxString> file)
    {
        dialogs.files.push_back(std::move(file));
        m_hint = HintText();
        wxCommandEvent event;
        frame->ImportFile(event);
    }

    // The page shown (Progress) was activated again: it shows the next hint.
    bool Refreshed() const { return HintText() != m_hint; }

private:
    wxString m_hint;
};

} // namespace

TEST_F(ImportFileCommand, CsvFileIsImportedWithEveryWordActive)
{
    const wxString path = home.Path() + "/words.csv";
    ASSERT_TRUE(WriteBytes(path, "haus;house;Nouns\nbaum;tree;Nouns\n"));
    dialogs.modalResults.push_back(wxID_OK);
    RunImport(path);

    EXPECT_EQ(dialogs.fileFilters.back(),
              "All supported|*.idx;*.csv|StarDict files (*.idx)|*.idx|CSV files (*.csv)|*.csv");
    EXPECT_NE(theData->FindWord("baum"), -1);
    EXPECT_FALSE(theData->IsGroupActive("X"));
    // The groups are switched off for now only: IsGroupActive gives false, while the stored
    // setting still names X.
    EXPECT_EQ(theData->GetSetting('g', "active"), "X;");
    EXPECT_TRUE(Refreshed());
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_TRUE(ui.messages.back().text.StartsWith("Successfully inserted"));
}

TEST_F(ImportFileCommand, NothingImportedStillRefreshesThePage)
{
    const wxString text = home.Path() + "/notes.txt";
    ASSERT_TRUE(WriteBytes(text, "hello\n"));
    RunImport(text);
    EXPECT_FALSE(theData->IsGroupActive("X"));
    EXPECT_TRUE(Refreshed());

    // The first import has switched the group off, so it is set again to show that the second one
    // does the same.
    theData->SetActiveGroups("X;");
    const wxString index = home.Path() + "/dict.idx";
    // One StarDict entry: the word with its zero byte, then offset and size in four bytes each, 2
    // + 4 + 4 = 10. The length is given because a plain literal would end at the first zero.
    ASSERT_TRUE(WriteBytes(index, std::string("a\0\0\0\0\0\0\0\0\1", 10)));
    RunImport(index); // the options dialog is cancelled
    EXPECT_FALSE(theData->IsGroupActive("X"));
    EXPECT_TRUE(Refreshed());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ImportFileCommand, CancelledFileDialogChangesNothing)
{
    RunImport(std::nullopt);
    EXPECT_TRUE(theData->IsGroupActive("X"));
    EXPECT_FALSE(Refreshed());
}

TEST_F(ImportFileCommand, StarDictImportEndsOnTheFinalCountInTheStatusBar)
{
    const wxString index = home.Path() + "/tiny.idx";
    // Offset 0 and size 5 point at the five bytes of "house" in the .dict file, which has the
    // index's name.
    const std::string entry = std::string("haus\0", 5) + std::string("\0\0\0\0\0\0\0\5", 8);
    ASSERT_TRUE(WriteBytes(index, entry));
    ASSERT_TRUE(WriteBytes(home.Path() + "/tiny.dict", "house"));
    dialogs.modalResults.push_back(wxID_OK);
    RunImport(index);

    const int word = theData->FindWord("haus");
    ASSERT_NE(word, -1);
    EXPECT_NE(theData->FindNative(word, "house"), -1);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "Imported: 1");
    EXPECT_TRUE(Refreshed());
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text, "Successfully inserted 1 records");
}

TEST_F(ImportFileCommand, AnImportsCountGoesWithTheNextImportOrCourseCommand)
{
    const wxString index = home.Path() + "/tiny.idx";
    ASSERT_TRUE(WriteBytes(index, std::string("haus\0", 5) + std::string("\0\0\0\0\0\0\0\5", 8)));
    ASSERT_TRUE(WriteBytes(home.Path() + "/tiny.dict", "house"));
    const wxString csv = home.Path() + "/words.csv";
    ASSERT_TRUE(WriteBytes(csv, "baum;tree\n"));
    // Reads the status bar anew at each call, so it can be used before and after a command.
    auto count = [this] { return frame->GetStatusBar()->GetStatusText(0); };

    dialogs.modalResults.push_back(wxID_OK);
    RunImport(index);
    ASSERT_EQ(count(), "Imported: 1");
    dialogs.modalResults.push_back(wxID_OK);
    RunImport(csv);
    // A CSV import shows no count of its own here, so the old one must be cleared.
    EXPECT_EQ(count(), "");

    const struct
    {
        const char* menu;
        std::optional<wxString> text;
    } commands[] = {{"New", wxString("Fresh")}, {"Copy...", wxString("Copied")}, {"Rename...", wxString("Renamed")}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.menu);
        dialogs.modalResults.push_back(wxID_OK);
        // Brings the count back for each command, or the later rounds would start from an empty
        // text and prove nothing. In the first round "haus" is in the course already and still
        // counts as 1.
        RunImport(index);
        ASSERT_EQ(count(), "Imported: 1");
        // The name the command asks for; it must be queued before the menu is run.
        ui.answers.push_back(c.text);
        RunMenu("Dictionary", c.menu);
        EXPECT_EQ(count(), "");
    }
}
