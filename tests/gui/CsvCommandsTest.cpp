// The expression and spelling imports and the export, run from the
// "Dictionary" menu through their dialogs.
#include "data/AtomicFileWriter.h"
#include "dictionary/DlgImportCSV.h"
#include "tests/gui/MainFrameFixture.h"
#include "tests/gui/ModalRun.h"
#include "widgets/WxCommandDialogs.h"

#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/testing.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

// Twenty rounds of a 5 ms sleep and a wxYield give events at least 100 ms to arrive and be
// handled. The simulated input below needs this, because the test code itself runs no event loop
// between its steps.
void Settle()
{
    for (int i = 0; i < 20; ++i) {
        wxMilliSleep(5);
        wxYield();
    }
}

// A real mouse click on the middle of a control of a shown dialog.
void ClickOn(wxWindow* window)
{
    // ASSERT_NE leaves only this helper: a null window is recorded as a failure, no click is made,
    // and the caller carries on with its next step.
    ASSERT_NE(window, nullptr);
    // Up to 100 rounds of at least 100 ms, so some ten seconds, for the window to appear; one
    // already shown costs nothing.
    for (int i = 0; i < 100 && !window->IsShownOnScreen(); ++i)
        Settle();
    Settle();
    const wxRect rect = window->GetScreenRect();
    wxUIActionSimulator simulator;
    // The simulator takes screen coordinates, hence GetScreenRect(): a control at (200,100) of
    // size 80x30 is clicked at (240,115). The move is settled before the click, so that the
    // toolkit has seen the pointer arrive.
    simulator.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    Settle();
    simulator.MouseClick();
    Settle();
}

// The preview of an import dialog from its top row down, a row as "a|b".
std::vector<std::string> Rows(wxWindow& dialog)
{
    std::vector<std::string> rows;
    auto* list = dynamic_cast<wxListCtrl*>(dialog.FindWindow("preview"));
    // Without a list named "preview" the result is empty, and a comparison in the test fails
    // instead of a null pointer being used.
    if (!list)
        return rows;
    for (int row = 0; row < list->GetItemCount(); ++row) {
        std::string text;
        // The bar goes before every column but the first, so an empty second cell still shows, as
        // "red|".
        for (int column = 0; column < list->GetColumnCount(); ++column)
            text += (column ? "|" : "") + list->GetItemText(row, column).utf8_string();
        rows.push_back(text);
    }
    return rows;
}

std::vector<std::string> Titles(wxWindow& dialog)
{
    std::vector<std::string> titles;
    auto* list = dynamic_cast<wxListCtrl*>(dialog.FindWindow("preview"));
    // The null check sits in the loop condition: no preview list means no titles.
    for (int column = 0; list && column < list->GetColumnCount(); ++column) {
        wxListItem item;
        // GetColumn() fills in only the fields named in the mask, so the text has to be asked for.
        item.SetMask(wxLIST_MASK_TEXT);
        list->GetColumn(column, item);
        titles.push_back(item.GetText().utf8_string());
    }
    return titles;
}

// The answers are laid out before the command runs: file names are queued in the fake dialogs,
// AnswerImportDialog() installs what happens in the import dialog, and Run() then chooses the menu
// item. Messages collect in ui.messages, which a test clears between commands when it counts them.
class CsvCommands : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        for (const char* word : {"the", "red", "house"})
            theData->AddWord(word);
        int group = -1;
        theData->AddGroup("G", group);
        // Only "house" joins "G", so "the" and "red" stand for the words outside the group when a
        // test makes "G" active.
        theData->SetWordGroup(theData->FindWord("house"), "G", true);
        // Every activation of the page shown shows the next hint.
        WriteManyHints();
        theData->SetIntSetting('o', "hint", 1, true);
        Build();
    }

    // Answers the import dialog for real: the separator clicked, then OK or
    // Cancel; what it showed is kept.
    void AnswerImportDialog(const char* separator, wxWindowID button)
    {
        // This handler is stored and runs later, within Run(). It therefore copies separator and
        // button, whose parameters are gone by then; the inner one may use references, as it is
        // run while this call still lasts.
        dialogs.runModal = [this, separator, button](wxDialog& dialog) {
            return RunModal(dialog, [&] {
                // A null separator leaves the dialog with the one it opened with.
                if (separator)
                    ClickOn(dialog.FindWindow(separator));
                // Read after the separator click, so the rows are split by that separator, and
                // before the button closes the dialog.
                shownTitles = Titles(dialog);
                shownRows = Rows(dialog);
                ClickOn(dialog.FindWindow(button));
            });
        };
    }

    void Run(const wxString& item)
    {
        // Noted before the command: the front hint is the one that the next activation of the page
        // will show. Refreshed() then tells by the hint on the page whether the last Run()
        // activated it again.
        nextHint = frame->GetHints()[0];
        RunMenu("Dictionary", item);
    }

    bool Refreshed() const
    {
        return HintText() == nextHint;
    }

    wxString Write(const std::string& bytes, const char* name = "file.csv")
    {
        const wxString path = home.Path() + "/" + name;
        // A function that returns a value cannot use ASSERT, so a failed write is recorded and the
        // path is returned all the same.
        EXPECT_TRUE(WriteBytes(path, bytes));
        return path;
    }

    wxString nextHint;
    std::vector<std::string> shownTitles;
    std::vector<std::string> shownRows;
};

} // namespace

TEST_F(CsvCommands, ImportExpressionsThroughItsDialogs)
{
    theData->SetActiveGroups("G");
    dialogs.files.push_back(Write("The red house,das rote Haus\nred,rot\n"));
    AnswerImportDialog("comma", wxID_OK);
    Run("Import expressions...");

    ASSERT_EQ(dialogs.fileFilters.size(), 1u);
    EXPECT_EQ(dialogs.fileFilters[0], "CSV files (*.csv)|*.csv");
    EXPECT_EQ(dialogs.fileMessages[0], "Choose a file");
    EXPECT_EQ(dialogs.modalTitles, (std::vector<wxString>{"Import CSV"}));
    EXPECT_EQ(shownTitles, (std::vector<std::string>{"Foreign", "Native"}));
    // The first line of the file stands at the bottom of the preview, as "house" does in the
    // spelling test.
    EXPECT_EQ(shownRows, (std::vector<std::string>{"red|rot", "The red house|das rote Haus"}));

    // "the" and "red" are not in the active group "G" but get their expression too, and "The" in
    // the file finds "the".
    for (const char* word : {"the", "red", "house"})
        EXPECT_EQ(theData->CountExpressions(theData->FindWord(word)), 1) << word;
    EXPECT_TRUE(Refreshed());
    ASSERT_EQ(ui.messages.size(), 1u);
    // The count is of expressions given to words, not of lines: the file has two lines, and the
    // three words end with one expression each.
    EXPECT_EQ(ui.messages[0].text, "Successfully imported 3 expressions");
    EXPECT_EQ(ui.messages[0].caption, "Information");
    EXPECT_TRUE(ui.messages[0].Is(MessageIcon::Information));
    // Unlike "Import...", the active groups stay.
    EXPECT_TRUE(theData->IsGroupActive("G"));
}

TEST_F(CsvCommands, ImportSpellingThroughItsDialogs)
{
    // "blue" is not in the dictionary, so this line must be passed over: three lines, two updated
    // records.
    dialogs.files.push_back(Write("house\t[haus]\nred\tred\nblue\tblu\n"));
    AnswerImportDialog("tab", wxID_OK);
    Run("Import spelling...");

    EXPECT_EQ(dialogs.fileFilters.back(), "CSV files (*.csv)|*.csv");
    EXPECT_EQ(shownTitles, (std::vector<std::string>{"Foreign", "Spelling"}));
    // The preview keeps the brackets as they are in the file; the stored spelling below has lost
    // them.
    EXPECT_EQ(shownRows.back(), "house|[haus]");
    EXPECT_EQ(theData->GetSpelling(theData->FindWord("house"), 0), "haus");
    EXPECT_EQ(theData->GetSpelling(theData->FindWord("red"), 0), "red");
    EXPECT_TRUE(Refreshed());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Successfully updated 2 records");
    EXPECT_EQ(ui.messages[0].caption, "Information");
}

TEST_F(CsvCommands, CancelAndUnreadableFilesChangeNothing)
{
    // Cancel in the file dialog, then in the import dialog.
    Run("Import expressions...");
    // No file was queued, which counts as Cancel in the file dialog, so the import dialog is never
    // reached.
    EXPECT_TRUE(dialogs.modalTitles.empty());
    const wxString path = Write("the red,x\n");
    dialogs.files.push_back(path);
    AnswerImportDialog("comma", wxID_CANCEL);
    Run("Import expressions...");
    // The one title comes from the second command, which got as far as the import dialog.
    EXPECT_EQ(dialogs.modalTitles.size(), 1u);
    EXPECT_EQ(theData->CountExpressions(theData->FindWord("the")), 0);
    EXPECT_FALSE(Refreshed());
    EXPECT_TRUE(ui.messages.empty());

    // Bytes that the chosen character set cannot read: an error, no count.
    const wxString latin1 = Write("h\xe4us;x y\n", "latin1.csv");
    for (const char* command : {"Import expressions...", "Import spelling..."}) {
        ui.messages.clear();
        dialogs.files.push_back(latin1);
        AnswerImportDialog(nullptr, wxID_OK);
        Run(command);
        EXPECT_FALSE(Refreshed()) << command;
        // Exactly one box: the error must not be followed by a success message with a count.
        ASSERT_EQ(ui.messages.size(), 1u) << command;
        EXPECT_EQ(ui.messages[0].text, "Can not read file (" + latin1 + ")") << command;
        EXPECT_EQ(ui.messages[0].caption, "Error") << command;
    }
}

TEST_F(CsvCommands, ExportWritesTheLayoutOfTheChosenFileType)
{
    theData->AddNative(theData->FindWord("house"), "Haus");
    theData->AddNative(theData->FindWord("house"), "Heim");
    theData->SetSpelling(theData->FindWord("house"), "haus");
    const wxString path = home.Path() + "/out.csv";

    // The pair is the path and the index of the chosen file type, counted from 0 in the order of
    // the filter string.
    dialogs.saveFiles.push_back(std::make_pair(path, 0));
    Run("Export...");
    EXPECT_EQ(dialogs.saveMessages.back(), "Save file path");
    EXPECT_EQ(dialogs.saveFilters.back(),
              "CSV files (Foreign words with separator)|*.csv|CSV files (Foreign words in new line)|*.csv");
    // The first type writes one line a word, its meanings joined by ";". Words without meanings
    // keep their empty fields, and the lines are sorted, though the words were added as "the",
    // "red", "house".
    EXPECT_EQ(ReadBytes(path), "house\tHaus;Heim\thaus\r\nred\t\t\r\nthe\t\t\r\n");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Successfully exported 3 records");
    EXPECT_EQ(ui.messages[0].caption, "Information");

    ui.messages.clear();
    dialogs.saveFiles.push_back(std::make_pair(path, 1));
    Run("Export...");
    // The second type writes one line a meaning and repeats the spelling. "red" and "the" have no
    // meaning and so no line, which makes 2 records.
    EXPECT_EQ(ReadBytes(path), "house\tHaus\thaus\r\nhouse\tHeim\thaus\r\n");
    // out.csv was there from the first export, yet no question is counted here: for a name typed
    // in full, the toolkit's save dialog asks by itself.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Successfully exported 2 records");

    // Cancel writes nothing; a path that cannot be created is an error box only.
    ui.messages.clear();
    Run("Export...");
    EXPECT_TRUE(ui.messages.empty());
    const wxString plain = Write("x", "plain");
    // A path below a plain file cannot be created, whatever rights the user running the test has.
    dialogs.saveFiles.push_back(std::make_pair(plain + "/out.csv", 0));
    Run("Export...");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Export error. Can not create file.");
    EXPECT_EQ(ui.messages[0].caption, "Error");
    EXPECT_EQ(ReadBytes(plain), "x");
}

// A name typed without an extension is written with ".csv"; a file of that
// name is replaced only when the learner says so.
TEST_F(CsvCommands, ExportAddsTheExtensionToANameTypedWithoutOne)
{
    // A lone final dot is completed, not doubled; a leading dot belongs to the name and is no
    // extension; another extension such as ".txt" stays.
    const struct
    {
        const char* typed;
        const char* written;
    } cases[] = {{"export", "export.csv"}, {"words.", "words.csv"}, {".words", ".words.csv"},
                 {"list.txt", "list.txt"}, {"out.csv", "out.csv"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ui.messages.clear();
        dialogs.saveFiles.push_back(std::make_pair(home.Path() + "/" + c.typed, 0));
        Run("Export...");
        EXPECT_EQ(ReadBytes(home.Path() + "/" + c.written), "house\t\t\r\nred\t\t\r\nthe\t\t\r\n");
        if (wxString(c.typed) != c.written) {
            EXPECT_FALSE(wxFileExists(home.Path() + "/" + c.typed));
        }
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "Successfully exported 3 records");
    }
    EXPECT_TRUE(ui.YesNoBoxes().empty()) << "nothing was there to replace";

    // export.csv is there now: No keeps it, Yes replaces it.
    const wxString existing = home.Path() + "/export.csv";
    ASSERT_TRUE(WriteBytes(existing, "kept"));
    // No comes first, so the file still holds "kept" when the second pass asks again.
    for (bool yes : {false, true}) {
        ui.messages.clear();
        ui.messageAnswers.push_back(yes);
        dialogs.saveFiles.push_back(std::make_pair(home.Path() + "/export", 0));
        Run("Export...");
        const auto asked = ui.YesNoBoxes();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text, "File already exists. Replace it? (" + existing + ")");
        EXPECT_EQ(asked[0].caption, "Question");
        EXPECT_TRUE(asked[0].Is(MessageIcon::Question, MessageButtons::YesNo) && asked[0].noByDefault);
        EXPECT_EQ(ReadBytes(existing), yes ? "house\t\t\r\nred\t\t\r\nthe\t\t\r\n" : "kept");
        EXPECT_EQ(ui.messages.size(), yes ? 2u : 1u); // the question, then the export's message
    }
}

namespace {

// Answers the toolkit's save dialog: checks how it was asked, then picks the
// second file type and a path.
class SaveDialogAnswer : public wxExpectModalBase<wxFileDialog, SaveDialogAnswer>
{
public:
    explicit SaveDialogAnswer(const wxString& path) : m_path(path) {}

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetMessage(), "Save file path");
        EXPECT_EQ(dialog->GetWildcard(), "A|*.a|B|*.b");
        // Other style bits are masked out; both of these must be set.
        EXPECT_EQ(dialog->GetWindowStyle() & (wxFD_SAVE | wxFD_OVERWRITE_PROMPT),
                  long(wxFD_SAVE | wxFD_OVERWRITE_PROMPT));
        EXPECT_EQ(dialog->GetFilterIndex(), 0);
        dialog->SetPath(m_path);
        // Index 1 differs from the dialog's initial 0 and from the caller's -1, so the type
        // checked at the end can only come from this choice.
        dialog->SetFilterIndex(1);
        // The chooser takes the new folder from its own loop.
        for (int i = 0; i < 20 && dialog->GetPath() != m_path; ++i)
            Settle();
        return wxID_OK;
    }

private:
    wxString m_path;
};

} // namespace

TEST(WxCommandDialogsSave, GivesThePathAndTheFileType)
{
    WxCommandDialogs real;
    wxString path;
    int type = -1;
    bool chosen = false;
    // The macro hands the dialog opened by the call to SaveDialogAnswer instead of showing it to a
    // user, and fails the test if none opens.
    wxTEST_DIALOG(chosen = real.ChooseSaveFile(nullptr, "Save file path", "A|*.a|B|*.b", path, type),
                  SaveDialogAnswer(wxGetCwd() + "/out.b"));
    EXPECT_TRUE(chosen);
    EXPECT_EQ(path, wxGetCwd() + "/out.b");
    EXPECT_EQ(type, 1);
}
