// What the course commands and closing leave on disk. These need the course
// file writer; while it writes nothing the tests are skipped.
#include "tests/gui/MainFrameFixture.h"
#include "tests/gui/SimulatedInput.h"
#include "tests/gui/UnexpectedDialogHook.h"

#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <memory>

namespace {

// Writes a course of one word under name, as another run of the program would.
void MakeCourse(const wxString& name, const wxString& word, bool sound = false)
{
    CData other;
    other.SetSetting('d', "file", name, true);
    other.AddWord(ToUtf8(word));
    other.SetIntSetting('s', "enabled", sound ? 1 : 0, false);
    other.SaveCourse();
}

// Whether the course file name holds word, read as the program reads it.
bool CourseHasWord(const wxString& name, const wxString& word)
{
    CData other;
    other.SetSetting('d', "file", name, true);
    other.LoadCourse();
    return other.GetSetting('d', "file") == name && other.FindWord(ToUtf8(word)) != -1;
}

} // namespace

class CourseCommandsFilesTest : public MainFrameFixture
{
protected:

    // Makes every save of course name fail: its temporary file cannot be created.
    void BlockSaving(const wxString& name)
    {
        ASSERT_TRUE(wxFileName::Mkdir(CourseFile(name) + ".tmp", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    }

    bool SaveErrorShown() const
    {
        for (const auto& message : ui.messages)
            if (message.caption == "Error" && message.text.StartsWith("Can not save file"))
                return true;
        return false;
    }
};

TEST_F(CourseCommandsFilesTest, NewAndCopySaveTheCurrentCourseFirst)
{
    Build();
    theData->AddWord("x");
    ui.answers = {wxString("Fresh"), wxString("Copied")};
    RunMenu("Dictionary", "New");
    EXPECT_TRUE(CourseHasWord("default", "x"));
    EXPECT_FALSE(wxFileExists(CourseFile("Fresh")));

    theData->AddWord("z");
    RunMenu("Dictionary", "Copy...");
    EXPECT_TRUE(CourseHasWord("Fresh", "z"));
    EXPECT_FALSE(wxFileExists(CourseFile("Copied")));
    EXPECT_NE(theData->FindWord("z"), -1);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CourseCommandsFilesTest, NewAndCopyUnderTheCurrentUnsavedNameKeepTheWords)
{
    Build();
    ASSERT_FALSE(wxFileExists(CourseFile("default")));
    theData->AddWord("x");
    ui.answers = {wxString("default"), wxString("default.tml")};
    RunMenu("Dictionary", "New");
    RunMenu("Dictionary", "Copy...");
    ASSERT_EQ(ui.messages.size(), 2u);
    for (const auto& message : ui.messages) {
        EXPECT_EQ(message.text, "Course name already exists");
        EXPECT_EQ(message.caption, "Error");
    }
    EXPECT_NE(theData->FindWord("x"), -1);

    // The words reach the file at close, not an empty course of the same name.
    frame->Close(true);
    EXPECT_TRUE(CourseHasWord("default", "x"));
}

TEST_F(CourseCommandsFilesTest, FailedSaveStopsTheSwitch)
{
    MakeCourse("Other", "o");
    ASSERT_TRUE(wxRenameFile(CourseFile("Other"), home.Path() + "/Outside.tml"));
    MakeCourse("Other", "o");
    Build();
    theData->AddWord("x");
    BlockSaving("default");

    ui.answers = {wxString("Fresh"), wxString("Copied")};
    RunMenu("Dictionary", "New");
    RunMenu("Dictionary", "Copy...");
    wxArrayString names;
    theData->ListCourses(names);
    ASSERT_NE(names.Index("Other"), wxNOT_FOUND);
    dialogs.choices = {names.Index("Other")};
    RunMenu("Dictionary", "Open...");
    dialogs.files = {home.Path() + "/Outside.tml"};
    RunMenu("Dictionary", "Open dictionary file...");

    EXPECT_TRUE(SaveErrorShown());
    EXPECT_EQ(theData->GetSetting('d', "file"), "default");
    EXPECT_NE(theData->FindWord("x"), -1);
    EXPECT_FALSE(wxFileExists(CourseFile("Outside")));
    log.TakeErrors(); // the toolkit may log the failed write too
}

TEST_F(CourseCommandsFilesTest, OpenAnotherCourseSavesThisOneAndLoadsThat)
{
    MakeCourse("Other", "o", true);
    Build();
    ASSERT_FALSE(MenuItem("Options", "Sound")->IsChecked());
    theData->AddWord("x");
    wxArrayString names;
    theData->ListCourses(names);
    dialogs.choices = {names.Index("Other")};
    RunMenu("Dictionary", "Open...");
    EXPECT_EQ(theData->GetSetting('d', "file"), "Other");
    EXPECT_NE(theData->FindWord("o"), -1);
    EXPECT_EQ(theData->FindWord("x"), -1);
    EXPECT_EQ(StatusCourse(), "Other");
    EXPECT_TRUE(MenuItem("Options", "Sound")->IsChecked()); // the opened course's own setting
    EXPECT_TRUE(CourseHasWord("default", "x"));
    ASSERT_EQ(dialogs.choicesAsked.size(), 1u);
    EXPECT_EQ(dialogs.choicesAsked[0].preselected, wxNOT_FOUND); // default had no file yet
}

// The real course dialog: what a row shows is what a double-click on it opens.
TEST_F(CourseCommandsFilesTest, OpenListsTheCoursesSortedAndOpensTheRowDoubleClicked)
{
    for (const char* name : {"zebra", "mango", "Apfel", "10", "cizi", "beta"})
        MakeCourse(name, wxString(name) + " word");
    theData->AddWord("x");
    ASSERT_TRUE(theData->SaveCourse());
    Build();
    ShowWindow();
    SetCommandDialogs(nullptr);

    const std::vector<wxString> sorted = {"10", "Apfel", "beta", "cizi", "default", "mango", "zebra"};
    const struct
    {
        size_t row;
        wxString preselected;
    } openings[] = {{1, "default"}, {3, "Apfel"}, {0, "cizi"}};
    for (const auto& opening : openings) {
        SCOPED_TRACE(sorted[opening.row].utf8_string());
        std::vector<wxString> rows;
        int preselected = wxNOT_FOUND;
        SimulatedInput::ModalWatch watch([&](wxDialog& shown) {
            wxDialog* dialog = &shown;
            wxListBox* list = nullptr;
            for (wxWindow* child : dialog->GetChildren()) {
                if (auto* box = dynamic_cast<wxListBox*>(child))
                    list = box;
            }
            ASSERT_NE(list, nullptr);
            for (unsigned i = 0; i < list->GetCount(); ++i)
                rows.push_back(list->GetString(i));
            preselected = list->GetSelection();
            // The middle of the row, found where the list itself places it.
            const int x = list->GetClientSize().x / 2;
            int top = -1, bottom = -1;
            for (int y = 0; y < list->GetClientSize().y; ++y) {
                if (list->HitTest(x, y) == static_cast<int>(opening.row)) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                }
            }
            if (top >= 0) {
                SimulatedInput::MoveTo(list->ClientToScreen(wxPoint(x, (top + bottom) / 2)));
                wxUIActionSimulator().MouseDblClick();
                SimulatedInput::WaitUntil([dialog] { return !dialog->IsModal(); }, 2000);
            }
            EXPECT_GE(top, 0) << "row not in view";
            if (dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);
        });
        ExpectRealDialog expected;
        RunMenu("Dictionary", "Open...");
        ASSERT_TRUE(watch.done);
        EXPECT_EQ(rows, sorted);
        ASSERT_GE(preselected, 0);
        EXPECT_EQ(rows[static_cast<size_t>(preselected)], opening.preselected);
        EXPECT_EQ(theData->GetSetting('d', "file"), sorted[opening.row]);
        EXPECT_EQ(StatusCourse(), sorted[opening.row]);
        EXPECT_NE(theData->FindWord(ToUtf8(sorted[opening.row] + " word")), -1);
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CourseCommandsFilesTest, OpenTheCurrentCourseKeepsWhatChangedSinceItsSave)
{
    theData->AddWord("x");
    ASSERT_TRUE(theData->SaveCourse());
    Build();
    theData->AddWord("unsaved");
    wxArrayString names;
    const int current = theData->ListCourses(names);
    ASSERT_NE(current, -1);
    dialogs.choices = {current};
    RunMenu("Dictionary", "Open...");
    EXPECT_EQ(dialogs.choicesAsked[0].preselected, current);
    EXPECT_EQ(theData->GetSetting('d', "file"), "default");
    EXPECT_NE(theData->FindWord("unsaved"), -1);
    EXPECT_NE(theData->FindWord("x"), -1);
    EXPECT_TRUE(CourseHasWord("default", "unsaved"));
}

TEST_F(CourseCommandsFilesTest, OpenDictionaryFileImportsAndOpensIt)
{
    MakeCourse("Outside", "o");
    ASSERT_TRUE(wxRenameFile(CourseFile("Outside"), home.Path() + "/Outside.tml"));
    Build();
    theData->AddWord("x");
    dialogs.files = {home.Path() + "/Outside.tml"};
    RunMenu("Dictionary", "Open dictionary file...");
    EXPECT_EQ(theData->GetSetting('d', "file"), "Outside");
    EXPECT_NE(theData->FindWord("o"), -1);
    EXPECT_TRUE(wxFileExists(CourseFile("Outside")));
    EXPECT_TRUE(CourseHasWord("default", "x"));
    EXPECT_EQ(StatusCourse(), "Outside");
}

TEST_F(CourseCommandsFilesTest, RenameMovesTheCourseFile)
{
    theData->AddWord("x");
    ASSERT_TRUE(theData->SaveCourse());
    Build();
    ui.answers = {wxString("Words"), wxString("Words.tml")};
    RunMenu("Dictionary", "Rename...");
    EXPECT_FALSE(wxFileExists(CourseFile("default")));
    EXPECT_TRUE(CourseHasWord("Words", "x"));
    // A typed extension stays part of the name.
    RunMenu("Dictionary", "Rename...");
    EXPECT_FALSE(wxFileExists(CourseFile("Words")));
    EXPECT_TRUE(wxFileExists(CourseFile("Words.tml")));
    EXPECT_EQ(theData->GetSetting('d', "file"), "Words.tml");

    // A new course has no file yet: renaming it writes one and removes none.
    ui.answers = {wxString("Fresh"), wxString("Renamed")};
    RunMenu("Dictionary", "New");
    RunMenu("Dictionary", "Rename...");
    EXPECT_TRUE(wxFileExists(CourseFile("Renamed")));
    EXPECT_TRUE(wxFileExists(CourseFile("Words.tml")));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CourseCommandsFilesTest, FailedRenameKeepsTheOldFileAndName)
{
    theData->AddWord("x");
    ASSERT_TRUE(theData->SaveCourse());
    const std::string saved = ReadBytes(CourseFile("default"));
    Build();
    BlockSaving("Words");
    ui.answers = {wxString("Words")};
    RunMenu("Dictionary", "Rename...");
    EXPECT_TRUE(SaveErrorShown());
    EXPECT_EQ(ReadBytes(CourseFile("default")), saved);
    EXPECT_EQ(theData->GetSetting('d', "file"), "default");
    EXPECT_EQ(StatusCourse(), "default");
    log.TakeErrors();
}

TEST_F(CourseCommandsFilesTest, CloseWritesSettingsAndCourse)
{
    Build();
    theData->AddWord("x");
    theData->SetIntSetting('o', "hint", 0, true);
    frame->SetSize(110, 120, 640, 480);
    EXPECT_TRUE(frame->Close());
    EXPECT_EQ(theData, nullptr);

    EXPECT_TRUE(CourseHasWord("default", "x"));
    ASSERT_TRUE(wxFileExists(home.AppFolder() + "settings"));
    CData restarted;
    restarted.LoadSettings();
    EXPECT_EQ(restarted.GetIntSetting('w', "left"), 110);
    EXPECT_EQ(restarted.GetIntSetting('w', "top"), 120);
    EXPECT_EQ(restarted.GetIntSetting('w', "width"), 640);
    EXPECT_EQ(restarted.GetIntSetting('w', "height"), 480);
    EXPECT_EQ(restarted.GetIntSetting('w', "maximized"), 0);
    EXPECT_EQ(restarted.GetIntSetting('o', "hint"), 0);
}

TEST_F(CourseCommandsFilesTest, FailedSaveAtCloseAsksBeforeTheChangesAreLost)
{
    Build();
    theData->AddWord("x");
    BlockSaving("default");
    ui.messageAnswers = {false};
    // Alt-F4 as the learner presses it; without a window manager the key goes
    // to the window under the pointer.
    frame->Raise();
    wxUIActionSimulator simulator;
    simulator.MouseMove(frame->GetScreenRect().GetPosition() + wxPoint(300, 300));
    for (int i = 0; i < 20 && ui.YesNoBoxes().empty(); ++i) {
        if (i % 10 == 0)
            simulator.Char(WXK_F4, wxMOD_ALT);
        wxMilliSleep(20);
        wxYield();
    }
    EXPECT_TRUE(SaveErrorShown());
    EXPECT_FALSE(wxFileExists(CourseFile("default"))); // the save really failed
    const auto asked = ui.YesNoBoxes();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "The course could not be saved. Close anyway and lose the changes?");
    EXPECT_EQ(asked[0].caption, "Question");
    EXPECT_TRUE(asked[0].Is(MessageIcon::Question, MessageButtons::YesNo) && asked[0].noByDefault);
    EXPECT_EQ(asked[0].parent, frame);

    // No: the window stays, works, and holds the course.
    ASSERT_NE(theData, nullptr);
    EXPECT_FALSE(frame->IsBeingDeleted());
    EXPECT_NE(theData->FindWord("x"), -1);
    const int sound = theData->GetIntSetting('s', "enabled");
    RunMenu("Options", "Sound");
    EXPECT_NE(theData->GetIntSetting('s', "enabled"), sound);

    // Once the course can be saved, closing saves it and asks nothing.
    ASSERT_TRUE(wxRmdir(CourseFile("default") + ".tmp"));
    EXPECT_TRUE(frame->Close());
    EXPECT_EQ(theData, nullptr);
    EXPECT_TRUE(CourseHasWord("default", "x"));
    EXPECT_EQ(ui.YesNoBoxes().size(), 1u);
    log.TakeErrors();
}

TEST_F(CourseCommandsFilesTest, FailedSaveAtCloseAnsweredYesCloses)
{
    Build();
    theData->AddWord("x");
    // The course folder's name is taken by a file: no course can be saved.
    ASSERT_TRUE(wxFileName::Rmdir(home.DictFolder(), wxPATH_RMDIR_RECURSIVE) || !wxDirExists(home.DictFolder()));
    ASSERT_TRUE(WriteBytes(home.DictFolder().BeforeLast('/'), "not a folder"));
    ui.messageAnswers = {true};
    EXPECT_TRUE(frame->Close());
    ASSERT_GE(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages.end()[-2].text, "Can not create dictionary directory"); // then the question
    ASSERT_EQ(ui.YesNoBoxes().size(), 1u);
    EXPECT_EQ(ui.YesNoBoxes()[0].caption, "Question");
    EXPECT_EQ(theData, nullptr);
    EXPECT_EQ(ReadBytes(home.DictFolder().BeforeLast('/')), "not a folder");
    EXPECT_TRUE(wxFileExists(home.AppFolder() + "settings"));
    log.TakeErrors();
}

TEST_F(CourseCommandsFilesTest, FailedSaveAtACloseThatCannotBeRefusedStillCloses)
{
    Build();
    theData->AddWord("x"); // an empty course that nobody made is not saved at all
    BlockSaving("default");
    EXPECT_TRUE(frame->Close(true)); // as when the session ends
    EXPECT_TRUE(SaveErrorShown());
    EXPECT_TRUE(ui.YesNoBoxes().empty());
    EXPECT_EQ(theData, nullptr);
    EXPECT_TRUE(wxFileExists(home.AppFolder() + "settings"));
    log.TakeErrors();
}

namespace {

// Closes the main window from inside the first message box it shows, as a
// close request arriving during an autosave's error box would.
class ClosingUserInterface : public FakeUserInterface
{
public:
    bool ShowBox(const wxString& text, const MessageOptions& options) override
    {
        const bool answer = FakeUserInterface::ShowBox(text, options);
        if (frame && !closeTried) {
            closeTried = true;
            closeResult = frame->Close();
        }
        return answer;
    }
    wxWindow* frame = nullptr;
    bool closeTried = false;
    bool closeResult = true;
};

} // namespace

TEST_F(CourseCommandsFilesTest, CloseDuringASaveWaitsForIt)
{
    Build();
    ClosingUserInterface closing;
    closing.frame = frame;
    SetUserInterface(&closing);
    theData->AddWord("x"); // an empty course that nobody made is not saved at all
    BlockSaving("default");
    EXPECT_FALSE(theData->SaveCourse()); // its error box asks the window to close
    EXPECT_TRUE(closing.closeTried);
    EXPECT_FALSE(closing.closeResult);
    ASSERT_NE(theData, nullptr);
    EXPECT_FALSE(frame->IsBeingDeleted());

    SetUserInterface(&ui);
    ui.messageAnswers = {true}; // the course still cannot be saved
    EXPECT_TRUE(frame->Close()); // once the save is over, closing works
    EXPECT_EQ(theData, nullptr);
    log.TakeErrors();
}
