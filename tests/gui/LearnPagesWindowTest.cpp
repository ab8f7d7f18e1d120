#include "learn/WordLearn.h"
#include "learn/WordProgress.h"
#include "tests/gui/MainFrameFixture.h"

#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <chrono>

namespace {

class LearnPagesWindowTest : public MainFrameFixture
{
protected:
    void AddEntries()
    {
        for (const char* text : {"eins", "zwei", "drei"}) {
            int word = -1;
            ASSERT_TRUE(theData->AddWord(text, word));
            ASSERT_TRUE(theData->AddNative(word, wxString("n-") + text));
        }
    }
    template <typename T> T* OnPage(int index, const char* name)
    {
        return dynamic_cast<T*>(Notebook()->GetPage(index)->FindWindow(name));
    }
    static void Settle(int rounds)
    {
        for (int i = 0; i < rounds; ++i) {
            wxMilliSleep(5);
            wxTheApp->Yield(true);
        }
    }
    // Starts the Learn page's auto-stepping at 40 ms and waits for a tick.
    void StartAuto()
    {
        auto* spin = OnPage<wxSpinCtrl>(1, "ID_SPINCTRL1");
        ASSERT_NE(spin, nullptr);
        spin->SetValue(4);
        ClickOn(OnPage<wxButton>(1, "ID_BUTTON3"));
        ASSERT_EQ(OnPage<wxButton>(1, "ID_BUTTON3")->GetLabel(), "Stop Auto");
        const wxString before = Counter();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (Counter() == before && std::chrono::steady_clock::now() < end)
            Settle(1);
        ASSERT_NE(Counter(), before) << "the timer steps";
    }
    void ClickOn(wxWindow* window)
    {
        ASSERT_NE(window, nullptr);
        const wxRect rect = window->GetScreenRect();
        wxUIActionSimulator simulator;
        simulator.MouseMove(rect.x + rect.width / 2, rect.y + rect.height / 2);
        Settle(5);
        simulator.MouseClick();
        Settle(5);
    }
    wxString Counter() { return OnPage<wxStaticText>(1, "ID_STATICTEXT4")->GetLabel(); }
};

} // namespace

TEST_F(LearnPagesWindowTest, APageSwitchStopsTheLearnTimer)
{
    AddEntries();
    Build();
    frame->Show();
    Settle(20);
    Notebook()->SetSelection(1);
    Settle(5);
    EXPECT_EQ(Counter(), "Word 1 / 3");
    StartAuto();
    Notebook()->SetSelection(2);
    EXPECT_EQ(OnPage<wxButton>(1, "ID_BUTTON3")->GetLabel(), "Start Auto");
    const wxString stopped = Counter();
    Settle(30);
    EXPECT_EQ(Counter(), stopped);
}

TEST_F(LearnPagesWindowTest, ARebuiltWindowTakesNoTickOfTheOldPage)
{
    AddEntries();
    Build();
    frame->Show();
    Settle(20);
    Notebook()->SetSelection(1);
    Settle(5);
    StartAuto();
    // As a language switch does: no close event, so no StopAuto from the window.
    Rebuild();
    frame->Show();
    Settle(30);
    EXPECT_EQ(Notebook()->GetSelection(), 0);
}

TEST_F(LearnPagesWindowTest, ProgressTextsSurviveASaveAndReload)
{
    Build();
    auto* box = dynamic_cast<wxTextCtrl*>(Notebook()->GetPage(0)->FindWindow("ID_TEXTCTRL3"));
    ASSERT_NE(box, nullptr);
    box->SetValue("Kim"); // a change event, as typing gives
    EXPECT_EQ(theData->GetSetting('l', "student"), "Kim");
    frame->Close(true);
    wxTheApp->ProcessIdle();
    frame = nullptr;
    ASSERT_EQ(theData, nullptr);

    theData = new CData;
    theData->LoadSettings();
    theData->LoadCourse();
    Build();
    box = dynamic_cast<wxTextCtrl*>(Notebook()->GetPage(0)->FindWindow("ID_TEXTCTRL3"));
    EXPECT_EQ(box->GetValue(), "Kim");
}
