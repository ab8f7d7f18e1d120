// An autosave that falls due, or a close request that comes, while the
// learner switches courses, through the menu and the course dialog as the
// learner uses them.
#include "app/WxUserInterface.h"
#include "data/CDataEventHandler.h"
#include "platform/x11/X11TestClient.h"
#include "tests/gui/MainFrameFixture.h"
#include "tests/gui/SimulatedInput.h"
#include "tests/gui/UnexpectedDialogHook.h"

#include <wx/evtloop.h>
#include <wx/listbox.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <functional>
#include <memory>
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

// The program's busy cursor; the window manager's close request comes as
// the first one begins, and the status bar's first field is kept as each
// one ends.
class ClosingUserInterface : public WxUserInterface
{
public:
    void BeginBusy() override
    {
        if (frame && server && !sent)
            sent = server->SendCloseRequest(frame->GetTitle().utf8_string());
        WxUserInterface::BeginBusy();
    }
    void EndBusy() override
    {
        if (frame && frame->GetStatusBar())
            statuses.push_back(frame->GetStatusBar()->GetStatusText(0));
        WxUserInterface::EndBusy();
    }

    wxWeakRef<wxFrame> frame;
    X11TestClient* server = nullptr;
    bool sent = false;
    std::vector<wxString> statuses;
};

// Presses Return on the toolkit's message box, which GTK shows as a modal
// window of its own, with the pointer on it so that it gets the key; false
// while none is up.
bool PressReturnOnMessageBox()
{
    GtkWindow* shown = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next) {
        GtkWindow* window = GTK_WINDOW(item->data);
        if (GTK_IS_MESSAGE_DIALOG(window) && gtk_widget_get_visible(GTK_WIDGET(window)))
            shown = window;
    }
    g_list_free(windows);
    GdkWindow* gdkWindow = shown ? gtk_widget_get_window(GTK_WIDGET(shown)) : nullptr;
    if (!gdkWindow)
        return false;
    int x = 0;
    int y = 0;
    gdk_window_get_origin(gdkWindow, &x, &y);
    Settle(100);
    MoveTo(wxPoint(x + gdk_window_get_width(gdkWindow) / 2, y + gdk_window_get_height(gdkWindow) / 2));
    wxUIActionSimulator().Char(WXK_RETURN);
    return true;
}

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

// The close waits for the switch, and for the box a damaged course shows
// during it, which GTK runs in a loop of its own.
TEST_F(CourseSwitchTest, ACloseRequestDuringTheSwitchClosesOnceItIsOver)
{
    const std::unique_ptr<X11TestClient> server = X11TestClient::Open();
    ASSERT_NE(server, nullptr);
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "a damaged course" : "a whole course");
        if (!theData)
            theData = new CData;
        MakeCourse("aaa", {"a1"});
        if (damaged) {
            ASSERT_TRUE(WriteBytes(CourseFile("aaa"), "this is no archive"));
        }
        MakeCourse("zzz", {"z1"});
        theData->SetSetting('d', "file", "zzz", true);
        theData->LoadCourse();
        Build();
        ShowWindow();
        theData->AddWord("unsaved");
        ClosingUserInterface closing;
        closing.frame = frame;
        closing.server = server.get();
        SetUserInterface(&closing);
        SetCommandDialogs(nullptr); // the real course dialog

        ModalWatch courses([](wxDialog& dialog) { EXPECT_TRUE(ChooseCourse(dialog, "aaa")); });
        // The warning's box, once the course dialog is gone: Return on it.
        bool warned = false;
        wxTimer box;
        box.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (!courses.done || !PressReturnOnMessageBox())
                return;
            box.Stop();
            warned = true;
        });
        box.Start(50);
        const wxWeakRef<wxFrame> window(frame);
        RunInLoop([&] {
            ExpectRealDialog expected;
            RunMenu("Dictionary", "Open...");
            // Nothing more from the learner: the close that waited comes by itself.
            WaitUntil([&] { return !window || window->IsBeingDeleted(); }, 10000);
        });
        box.Stop();
        SetUserInterface(&ui);
        wxTheApp->ProcessIdle(); // the closed window is deleted

        EXPECT_TRUE(closing.sent);
        EXPECT_TRUE(courses.done);
        EXPECT_EQ(warned, damaged);
        EXPECT_NE(std::find(closing.statuses.begin(), closing.statuses.end(),
                            "Tarmelo closes as soon as the course is saved."),
                  closing.statuses.end())
            << "the close did not come during the switch";
        EXPECT_FALSE(window) << "the window stayed up";
        EXPECT_EQ(theData, nullptr);
        if (window) {
            window->Destroy();
            frame = nullptr;
            return;
        }
        frame = nullptr;
        CData reread;
        reread.LoadSettings();
        EXPECT_EQ(reread.GetSetting('d', "file"), "aaa");
        reread.SetSetting('d', "file", "zzz", true);
        reread.LoadCourse();
        EXPECT_NE(reread.FindWord("unsaved"), -1);
    }
}
