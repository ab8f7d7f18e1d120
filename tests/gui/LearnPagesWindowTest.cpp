#include "learn/WordLearn.h"
#include "learn/WordProgress.h"
#include "tests/gui/MainFrameFixture.h"

#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <chrono>
#include <functional>
#include <map>

namespace {

class LearnPagesWindowTest : public MainFrameFixture
{
protected:
    void AddEntries()
    {
        for (const char* text : {"eins", "zwei", "drei"}) {
            int word = -1;
            ASSERT_TRUE(theData->AddWord(text, word));
            ASSERT_TRUE(theData->AddNative(word, ToUtf8(wxString("n-") + text)));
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

    // The window shown at its first size with the tab of page index clicked.
    void ShowPage(int index)
    {
        Build();
        ShowWindow();
        ASSERT_TRUE(TabClick::Click(Notebook(), static_cast<size_t>(index)));
        TabClick::Settle(100);
    }
    // Alt+letter as a learner types it; without a window manager the keys go
    // to the window under the pointer, which the tab click left on the frame.
    static void PressAlt(char letter)
    {
        wxUIActionSimulator simulator;
        simulator.Char(letter, wxMOD_ALT);
        TabClick::Settle(50);
    }
    int KnownCount() const
    {
        int known = 0;
        for (int id = 1; id <= 3; ++id)
            known += theData->IsNativeToLearn(id) ? 0 : 1;
        return known;
    }
    int WrongCount() const
    {
        int wrong = 0;
        for (int id = 1; id <= 3; ++id) {
            NativeEntry entry;
            theData->GetNative(id, entry);
            wrong += entry.wrong;
        }
        return wrong;
    }
};

} // namespace

TEST_F(LearnPagesWindowTest, APageSwitchStopsTheLearnTimer)
{
    AddEntries();
    Build();
    ClickPageTab(1);
    Settle(5);
    EXPECT_EQ(Counter(), "Word 1 / 3");
    StartAuto();
    ClickPageTab(2);
    EXPECT_EQ(OnPage<wxButton>(1, "ID_BUTTON3")->GetLabel(), "Start Auto");
    const wxString stopped = Counter();
    Settle(30);
    EXPECT_EQ(Counter(), stopped);
}

TEST_F(LearnPagesWindowTest, ARebuiltWindowTakesNoTickOfTheOldPage)
{
    AddEntries();
    Build();
    ClickPageTab(1);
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
    ShowWindow();
    auto* box = dynamic_cast<wxTextCtrl*>(Notebook()->GetPage(0)->FindWindow("ID_TEXTCTRL3"));
    ASSERT_NE(box, nullptr);
    SimulatedInput::TypeOver(box, "Kim");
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

// Each page with a button on either side gives a mnemonic to one of them, so
// that Alt+letter presses it instead of moving the focus between the two.
TEST_F(LearnPagesWindowTest, AltLetterPressesTheButtonOfItsMnemonic)
{
    struct Case
    {
        int page;
        const char* counter; // the page's counter label
        char letter;
        const char* counterAfter;
        int known; // entries marked known afterwards
        int wrong; // wrong answers booked afterwards
    };
    const Case cases[] = {
        {3, "ID_STATICTEXT1", 'n', "Word 2 / 3", 0, 0},     {3, "ID_STATICTEXT1", 'w', "Word 2 / 3", 1, 0},
        {3, "ID_STATICTEXT1", 'a', "Word 1 / 3", 0, 1},     {4, "ID_STATICTEXT1", 'n', "Word 2 / 3", 0, 0},
        {4, "ID_STATICTEXT1", 'w', "Word 2 / 3", 1, 0},     {4, "ID_STATICTEXT1", 'a', "Word 1 / 3", 0, 1},
        {5, "ID_STATICTEXT4", 'n', "Native 2 / 3", 0, 0},   {5, "ID_STATICTEXT4", 'w', "Native 2 / 3", 1, 0},
        {5, "ID_STATICTEXT4", 'p', "Native 1 / 3", 0, 0},
    };
    AddEntries();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << ", Alt+" << c.letter);
        for (int id = 1; id <= 3; ++id) {
            theData->SetNativeToLearn(id, true);
            theData->SetWrong(id, 0, false);
        }
        ShowPage(c.page);
        auto* counter = OnPage<wxStaticText>(c.page, c.counter);
        ASSERT_NE(counter, nullptr);
        if (c.letter == 'p') {
            PressAlt('n');
            ASSERT_TRUE(TabClick::WaitFor([&] { return counter->GetLabel() == "Native 2 / 3"; }));
        }
        PressAlt(c.letter);
        // A button pressed by its mnemonic clicks a moment later.
        TabClick::WaitFor([&] { return counter->GetLabel() == c.counterAfter && KnownCount() == c.known &&
                                       WrongCount() == c.wrong; });
        EXPECT_EQ(counter->GetLabel(), c.counterAfter);
        EXPECT_EQ(KnownCount(), c.known);
        EXPECT_EQ(WrongCount(), c.wrong);
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
    }
}

// On the Spelling page the help key follows Alt+W: it must give a letter, not
// press a button that took the focus.
TEST_F(LearnPagesWindowTest, SpellingHelpAfterAltWGivesALetter)
{
    AddEntries();
    ShowPage(5);
    auto* answer = OnPage<wxTextCtrl>(5, "ID_TEXTCTRL1");
    auto* counter = OnPage<wxStaticText>(5, "ID_STATICTEXT4");
    ASSERT_NE(answer, nullptr);
    PressAlt('w');
    ASSERT_TRUE(TabClick::WaitFor([&] { return counter->GetLabel() == "Native 2 / 3"; }));
    TabClick::Settle(100);
    const int shown = theData->GetCurrentNative();
    wxUIActionSimulator simulator;
    simulator.Char(' ');
    TabClick::WaitFor([&] { return !answer->GetValue().empty(); });
    EXPECT_EQ(answer->GetValue(), FromUtf8(theData->GetNativeWordText(shown)).Left(1));
    EXPECT_EQ(KnownCount(), 1);
    EXPECT_EQ(counter->GetLabel(), "Native 2 / 3");
}

// No two buttons shown together on a learning page share a mnemonic letter.
TEST_F(LearnPagesWindowTest, NoTwoButtonsOfAPageShareAMnemonic)
{
    Build();
    for (int page = 1; page <= 5; ++page) {
        std::map<wxChar, wxString> owners;
        std::function<void(wxWindow*)> collect = [&](wxWindow* window) {
            for (wxWindow* child : window->GetChildren()) {
                collect(child);
                auto* button = dynamic_cast<wxButton*>(child);
                if (button == nullptr)
                    continue;
                const wxString label = button->GetLabel();
                for (size_t i = 0; i + 1 < label.length(); ++i) {
                    if (label[i] != '&')
                        continue;
                    if (label[i + 1] != '&') {
                        const wxChar letter = wxTolower(label[i + 1]);
                        EXPECT_EQ(owners.count(letter), 0u)
                            << "page " << page << ": " << label << " and " << owners[letter];
                        owners[letter] = label;
                    }
                    ++i;
                }
            }
        };
        collect(Notebook()->GetPage(page));
    }
}
