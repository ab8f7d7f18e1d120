// An autosave that falls due while the learner switches courses, through the
// menu and the course dialog as the learner uses them.
#include "app/WxUserInterface.h"
#include "data/CDataEventHandler.h"
#include "tests/gui/MainFrameFixture.h"
#include "tests/gui/SimulatedInput.h"
#include "tests/gui/UnexpectedDialogHook.h"

#include <wx/evtloop.h>
#include <wx/listbox.h>

#include <functional>
#include <vector>

using namespace SimulatedInput;

namespace {

// A course file written as another run of the program would write it.
void MakeCourse(const wxString& name, const std::vector<wxString>& words)
{
    CData other;
    other.SetSetting('d', "file", name, true);
    for (const wxString& word : words)
        other.AddWord(ToUtf8(word));
    ASSERT_TRUE(other.SaveCourse());
}

// Runs steps inside an event loop, as the program's handlers run inside its
// main loop, where the busy cursor lets due timers run.
void RunInLoop(const std::function<void()>& steps)
{
    wxGUIEventLoop loop;
    wxTheApp->CallAfter([&] {
        steps();
        loop.Exit();
    });
    loop.Run();
}

// In the course dialog: the arrows to the course's row, Return.
bool ChooseCourse(wxDialog& dialog, const wxString& name)
{
    wxListBox* list = nullptr;
    for (wxWindow* child : dialog.GetChildren())
        if (!list)
            list = dynamic_cast<wxListBox*>(child);
    if (!list || !ArrowTo(list, list->FindString(name)))
        return false;
    wxUIActionSimulator().Char(WXK_RETURN);
    return true;
}

// The program's busy cursor, which lets due timers run; it waits first, so
// that an autosave tick is due at every busy cursor.
class DueTickUserInterface : public WxUserInterface
{
public:
    void BeginBusy() override
    {
        wxMilliSleep(AutosaveMinute() + 20);
        WxUserInterface::BeginBusy();
    }
};

} // namespace

class CourseSwitchTest : public MainFrameFixture
{
protected:
    void TearDown() override
    {
        SetAutosaveMinute(60000);
        MainFrameFixture::TearDown();
    }

    DueTickUserInterface realUi;
};

TEST_F(CourseSwitchTest, AnAutosaveDueDuringOpenLeavesTheOtherCourseAlone)
{
    MakeCourse("aaa", {"a1"});
    std::vector<wxString> many;
    for (int i = 0; i < 200; ++i)
        many.push_back(wxString::Format("z%d", i));
    MakeCourse("zzz", many);
    theData->SetSetting('d', "file", "zzz", true);
    theData->SetSetting('o', "autosave", "1", true);
    SetAutosaveMinute(30);
    theData->LoadCourse();
    ASSERT_EQ(theData->GetAutosavePeriod(), 30);
    Build();
    ShowWindow();
    theData->AddWord("unsaved");
    SetUserInterface(&realUi);   // a tick is due whenever the busy cursor lets timers run
    SetCommandDialogs(nullptr);  // the real course dialog

    bool answered = false;
    ModalWatch courses([&](wxDialog& dialog) { answered = ChooseCourse(dialog, "aaa"); });

    RunInLoop([&] {
        ExpectRealDialog expected;
        RunMenu("Dictionary", "Open...");
        WaitUntil([&] { return answered && theData && theData->CourseName() == "aaa"; }, 10000);
        Settle(200); // ticks that come after the switch save aaa itself
    });
    SetUserInterface(&ui);

    EXPECT_TRUE(answered);
    ASSERT_NE(theData, nullptr);
    EXPECT_EQ(theData->CourseName(), "aaa");
    EXPECT_EQ(StatusCourse(), "aaa");
    EXPECT_NE(theData->FindWord("a1"), -1);
    EXPECT_EQ(theData->FindWord("z1"), -1);
    CData reread;
    reread.SetSetting('d', "file", "aaa", true);
    reread.LoadCourse();
    WordStats stats;
    reread.GetStats(stats);
    EXPECT_EQ(stats.words, 1);
    EXPECT_NE(reread.FindWord("a1"), -1);
    reread.SetSetting('d', "file", "zzz", true);
    reread.LoadCourse();
    EXPECT_NE(reread.FindWord("unsaved"), -1); // saved before the switch, under its own name
    EXPECT_EQ(theData->GetAutosavePeriod(), 30); // the timer runs again
}
