/*
 * Drives the Dictionary menu's New, Copy, Rename and Open commands on a course filled in memory,
 * and checks what becomes of its name, its words, the Sound mark and the page shown. Each test
 * queues the learner's answers in ui or dialogs, runs the menu command, then reads theData, the
 * window and the recorded questions and messages. Answers are taken in order, one for each
 * question, so the queue must match the commands run; an empty queue acts as Cancel.
 */
#include "tests/gui/MainFrameFixture.h"

#include <optional>

namespace {

// A course with one word, one translation and pronunciation on.
void FillCourse()
{
    int word = -1;
    int native = -1;
    ASSERT_TRUE(theData->AddWord("x", word));
    ASSERT_TRUE(theData->AddNative(word, "y", native));
    // The copy test needs both values: the cleared mark comes back with the copy, while the count
    // of 3 stays.
    theData->SetNativeToLearn(native, false);
    theData->SetRight(native, 3, false);
    theData->SetIntSetting('s', "enabled", 1, false);
}

} // namespace

class CourseCommandsTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        // The course is filled before Build, so that the window starts with the Sound item checked
        // from the setting.
        FillCourse();
        WriteManyHints();
        Build();
        ASSERT_TRUE(MenuItem("Options", "Sound")->IsChecked());
    }

    bool SoundChecked() const { return MenuItem("Options", "Sound")->IsChecked(); }
};

TEST_F(CourseCommandsTest, NewTakesAPlainNameAndEmptiesTheCourse)
{
    // Spaces are trimmed, only the part after the last slash or backslash counts, and a lower-case
    // .tml is dropped before a second trim: "Words .tml" leaves "Words ", then "Words". A rest
    // that is empty or only dots is no name: "...tml" leaves "..".
    const struct
    {
        const char* typed;
        const char* name; // null: nothing happens
    } cases[] = {
        {"Words", "Words"},
        {"  Words.tml  ", "Words"},
        {"Words .tml", "Words"},
        {"Words.TML", "Words.TML"},
        {"dir/Words", "Words"},
        {"C:\\dir\\Words.tml", "Words"},
        {"dir/ Words ", "Words"},
        {"", nullptr},
        {"   ", nullptr},
        {".tml", nullptr},
        {"..tml", nullptr},
        {"...tml", nullptr},
        {". .tml", nullptr},
        {"dir/", nullptr},
        {"..", nullptr},
        {"../..", nullptr},
        {"a/.", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // An accepted name empties the course and turns sound off, so each case fills it again and
        // sets the menu mark by hand.
        theData->Clear();
        FillCourse();
        theData->NameCourse("default");
        MenuItem("Options", "Sound")->Check(true);
        const wxString hint = HintText();
        ui.answers.push_back(wxString(c.typed));
        RunMenu("Dictionary", "New");
        if (c.name) {
            EXPECT_EQ(theData->GetSetting('d', "file"), c.name);
            EXPECT_EQ(theData->FindWord("x"), -1);
            EXPECT_FALSE(theData->IsSoundEnabled());
            EXPECT_FALSE(SoundChecked());
            EXPECT_EQ(StatusCourse(), c.name);
            EXPECT_NE(HintText(), hint) << "the page shown is activated again";
        } else {
            EXPECT_EQ(theData->GetSetting('d', "file"), "default");
            EXPECT_NE(theData->FindWord("x"), -1);
            EXPECT_TRUE(SoundChecked());
            EXPECT_EQ(HintText(), hint);
        }
    }
    // The first recorded question stands for all of them.
    ASSERT_FALSE(ui.questions.empty());
    EXPECT_EQ(ui.questions[0].parent, frame);
    EXPECT_EQ(ui.questions[0].prompt, "Please enter a new course name");
    EXPECT_EQ(ui.questions[0].title, "Course name");
    EXPECT_EQ(ui.questions[0].initial, "");

    // Cancel does nothing.
    theData->SetSetting('d', "file", "default", true);
    // The loop has used up its answers, so this question is cancelled.
    RunMenu("Dictionary", "New");
    EXPECT_EQ(theData->GetSetting('d', "file"), "default");
}

TEST_F(CourseCommandsTest, CopyKeepsWordsAndCountersButNotTheMarks)
{
    int group = -1;
    ASSERT_TRUE(theData->AddGroup("G", group));
    theData->SetWordGroup(theData->FindWord("x"), "G", true);
    ASSERT_TRUE(theData->SetActiveGroups("G;"));
    // The active groups are held twice, in memory and as a setting; both are set because the copy
    // treats them differently.
    theData->SetSetting('g', "active", "G;", false);

    ui.answers.push_back(wxString("Copy of x"));
    RunMenu("Dictionary", "Copy...");
    EXPECT_EQ(theData->GetSetting('d', "file"), "Copy of x");
    // The entries are looked up again by their text, so the test does not rely on their numbers
    // surviving the copy.
    const int word = theData->FindWord("x");
    ASSERT_NE(word, -1);
    const int native = theData->FindNative(word, "y");
    NativeEntry entry;
    ASSERT_TRUE(theData->GetNative(native, entry));
    EXPECT_TRUE(entry.toLearn);
    EXPECT_EQ(entry.right, 3);
    // The groups in memory stay active; the stored ones are back to none.
    EXPECT_TRUE(theData->IsGroupActive("G"));
    EXPECT_EQ(theData->GetSetting('g', "active"), "");
    EXPECT_FALSE(theData->IsSoundEnabled());
    EXPECT_FALSE(SoundChecked());
}

TEST_F(CourseCommandsTest, ExistingCourseNameIsRefused)
{
    ASSERT_FALSE(theData->GetDictFolder().empty());
    // The content is a marker: reading it back at the end shows that no command wrote over the
    // file.
    ASSERT_TRUE(WriteBytes(CourseFile("Taken"), "x"));
    // Copy gets the name with its extension, which it drops and so meets the same file. Rename
    // would keep the extension, so it gets the bare name.
    ui.answers = {wxString("Taken"), wxString("Taken.tml"), wxString("Taken")};
    RunMenu("Dictionary", "New");
    RunMenu("Dictionary", "Copy...");
    RunMenu("Dictionary", "Rename...");
    ASSERT_EQ(ui.messages.size(), 3u);
    for (const auto& message : ui.messages) {
        EXPECT_EQ(message.text, "Course name already exists");
        EXPECT_EQ(message.caption, "Error");
        EXPECT_TRUE(message.Is(MessageIcon::Error));
        // Unlike the question for the name, the error box is given no parent window.
        EXPECT_EQ(message.parent, nullptr);
    }
    EXPECT_EQ(theData->GetSetting('d', "file"), "default");
    EXPECT_NE(theData->FindWord("x"), -1);
    EXPECT_TRUE(SoundChecked());
    EXPECT_EQ(ReadBytes(CourseFile("Taken")), "x");
}

TEST_F(CourseCommandsTest, RenameTakesAPlainNameAndKeepsATypedExtension)
{
    // Names are trimmed and cut from their path as for New, but "Words.tml" stays whole. The
    // current name, even with spaces around it, changes nothing.
    const struct
    {
        const char* typed;
        const char* name; // null: nothing happens
    } cases[] = {
        {"default", nullptr}, {"  default ", nullptr}, {"", nullptr},        {"..", nullptr},
        {"dir/", nullptr},    {"Words.tml", "Words.tml"}, {"dir\\Words", "Words"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // An accepted case has changed the name, and the next one must start from "default" again.
        theData->SetSetting('d', "file", "default", true);
        ui.questions.clear();
        ui.answers.push_back(wxString(c.typed));
        RunMenu("Dictionary", "Rename...");
        ASSERT_EQ(ui.questions.size(), 1u);
        EXPECT_EQ(ui.questions[0].initial, "default");
        EXPECT_EQ(ui.questions[0].prompt, "Please enter a new course name");
        EXPECT_EQ(theData->GetSetting('d', "file"), c.name ? c.name : "default");
        EXPECT_NE(theData->FindWord("x"), -1);
        // Rename leaves sound on, where New and Copy turn it off.
        EXPECT_TRUE(SoundChecked());
    }

    // A course without a name offers no dialog.
    theData->SetSetting('d', "file", "", true);
    ui.questions.clear();
    RunMenu("Dictionary", "Rename...");
    EXPECT_TRUE(ui.questions.empty());
}

TEST_F(CourseCommandsTest, OpenWithNoCourseFilesDoesNothing)
{
    // One answer for each run: first no choice at all, then a choice of -1, which is no row
    // either.
    dialogs.choices = {std::nullopt, -1};
    const wxString hint = HintText();
    RunMenu("Dictionary", "Open...");
    RunMenu("Dictionary", "Open...");
    ASSERT_EQ(dialogs.choicesAsked.size(), 2u);
    EXPECT_EQ(dialogs.choicesAsked[0].message, "Please select course");
    EXPECT_EQ(dialogs.choicesAsked[0].caption, "Courses");
    // The course is only in memory, so there is no file to list and no row to preselect.
    EXPECT_TRUE(dialogs.choicesAsked[0].names.empty());
    EXPECT_EQ(dialogs.choicesAsked[0].preselected, -1);
    EXPECT_EQ(theData->GetSetting('d', "file"), "default");
    EXPECT_NE(theData->FindWord("x"), -1);
    EXPECT_EQ(HintText(), hint);
}

TEST_F(CourseCommandsTest, OpenDictionaryFileCancelledDoesNothing)
{
    const wxString hint = HintText();
    // No file is queued in dialogs, which makes the file dialog return as cancelled.
    RunMenu("Dictionary", "Open dictionary file...");
    EXPECT_EQ(dialogs.fileFilters, (std::vector<wxString>{"Dictionary|*.tml"}));
    EXPECT_EQ(theData->GetSetting('d', "file"), "default");
    // The same hint as before shows that the page was not activated again.
    EXPECT_EQ(HintText(), hint);
    EXPECT_TRUE(ui.messages.empty());
}
