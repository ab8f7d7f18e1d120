#include "learn/WordLearn.h"
#include "tests/gui/LearnPageFixture.h"

#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

namespace {

class WordLearnTest : public LearnPageFixture<WordLearn>
{
protected:
    wxButton* WordButton() { return Find<wxButton>("ID_BUTTON4"); }
    wxString Counter() { return Find<wxStaticText>("ID_STATICTEXT4")->GetLabel(); }
    wxString Shown() { return WordButton()->GetLabelText(); }
    wxString AutoLabel() { return Find<wxButton>("ID_BUTTON3")->GetLabel(); }
    // What the button shows for the entry at the cursor, unwrapped.
    wxString Expected(int view)
    {
        const int entry = data->GetCurrentNative();
        const int word = data->GetNativeWordId(entry);
        return data->GetWordText(word) + data->GetSpelling(word, view) + "\n\n" + data->GetNativeText(entry);
    }
    void SetAutoTime(int value)
    {
        wxSpinCtrl* spin = Find<wxSpinCtrl>("ID_SPINCTRL1");
        spin->SetValue(value);
        wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
        event.SetEventObject(spin);
        event.SetPosition(value);
        spin->ProcessWindowEvent(event);
    }
    static wxString ClipboardText()
    {
        wxString text;
        if (wxTheClipboard->Open()) {
            wxTextDataObject data;
            if (wxTheClipboard->GetData(data))
                text = data.GetText();
            wxTheClipboard->Close();
        }
        return text;
    }
};

} // namespace

TEST_F(WordLearnTest, ControlsLabelsAndFonts)
{
    data->SetIntSetting('f', "learn_size", 30, true);
    Build();
    EXPECT_EQ(Find<wxButton>("ID_BUTTON1")->GetLabel(), "&Previous");
    EXPECT_EQ(Find<wxButton>("ID_BUTTON2")->GetLabel(), "&Next");
    EXPECT_EQ(AutoLabel(), "Start Auto");
    EXPECT_EQ(Find<wxCheckBox>("ID_CHECKBOX1")->GetLabel(), "Clipboard");
    EXPECT_FALSE(Find<wxCheckBox>("ID_CHECKBOX1")->IsChecked());
    EXPECT_EQ(Find<wxCheckBox>("ID_CHECKBOX1")->GetToolTipText(), "Copies selected word into clipboard");
    EXPECT_EQ(Counter(), "Word");
    EXPECT_EQ(Find<wxStaticText>("ID_STATICTEXT4")->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(Find<wxStaticText>("ID_STATICTEXT3")->GetLabel(), "Auto time (ms * 10)");
    EXPECT_EQ(Find<wxStaticText>("ID_STATICTEXT2")->GetLabel(), "Expressions");
    wxSpinCtrl* spin = Find<wxSpinCtrl>("ID_SPINCTRL1");
    EXPECT_EQ(spin->GetValue(), 100);
    EXPECT_EQ(spin->GetMin(), 4);
    EXPECT_EQ(spin->GetMax(), 10000);
    EXPECT_GE(spin->GetSize().GetWidth(), spin->GetBestSize().GetWidth());
    EXPECT_EQ(Shown(), "Foreign\nNative");
    EXPECT_EQ(WordButton()->GetFont().GetPointSize(), 30);
    EXPECT_EQ(WordButton()->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(Find<wxListBox>("ID_LISTBOX1")->GetFont().GetFaceName(), "Tahoma");
    EXPECT_EQ(Find<wxListBox>("ID_LISTBOX1")->GetSize().GetHeight(), 100);

    // A size out of reason from the settings is kept drawable.
    for (const auto& size : {std::pair<int, int>{0, 4}, {-3, 4}, {5000, 100}, {12, 12}}) {
        data->SetIntSetting('f', "learn_size", size.first, true);
        page->UpdateFont();
        EXPECT_EQ(WordButton()->GetFont().GetPointSize(), size.second) << size.first;
    }
}

TEST_F(WordLearnTest, StepsByHandWrapRoundAndNeverBook)
{
    Build();
    page->Start();
    EXPECT_EQ(Counter(), "Word 1 / 3");
    EXPECT_EQ(Shown(), Expected(1));
    EXPECT_EQ(ui.sounds.back(), soundOf[data->GetNativeWordId(data->GetCurrentNative())]);
    wxListBox* expressions = Find<wxListBox>("ID_LISTBOX1");
    ASSERT_EQ(expressions->GetCount(), 1u);
    EXPECT_EQ(expressions->GetString(0), "ein " + WordOf(data->GetCurrentNative()) + " - a " +
                                             data->GetNativeText(data->GetCurrentNative()));
    const int first = data->GetCurrentNative();

    Click("ID_BUTTON1"); // Previous on the first does nothing
    EXPECT_EQ(Counter(), "Word 1 / 3");
    Click("ID_BUTTON2");
    EXPECT_EQ(Counter(), "Word 2 / 3");
    ClickOn(WordButton()); // the word button steps like Next
    EXPECT_EQ(Counter(), "Word 3 / 3");
    Click("ID_BUTTON1");
    EXPECT_EQ(Counter(), "Word 2 / 3");
    Click("ID_BUTTON2");
    Click("ID_BUTTON2");
    EXPECT_EQ(Counter(), "Word 1 / 3");
    EXPECT_EQ(data->GetCurrentNative(), first);
    EXPECT_EQ(Shown(), Expected(1));

    const std::string text = CloseAndSave();
    for (const char* native : {"house", "cat", "dog"})
        EXPECT_NE(text.find(std::string("N") + native + "\nl1\nr0\nw0\n"), std::string::npos) << text;
}

TEST_F(WordLearnTest, TheTimerStepsWithItsPeriodAndStops)
{
    data->SetIntSetting('x', "learn_auto", 1, false);
    data->SetIntSetting('x', "learn_manual", 0, false);
    Build();
    page->Start();
    EXPECT_EQ(Shown(), Expected(1)) << "manual: view 1";
    SetAutoTime(4); // 40 ms
    Click("ID_BUTTON3");
    EXPECT_EQ(AutoLabel(), "Stop Auto");
    ASSERT_TRUE(WaitFor([&] { return Counter() == "Word 3 / 3"; }));
    EXPECT_EQ(Shown(), Expected(2)) << "automatic: view 2";
    ASSERT_TRUE(WaitFor([&] { return Counter() == "Word 1 / 3"; })) << "the cycle goes on endlessly";

    page->StopAuto();
    EXPECT_EQ(AutoLabel(), "Start Auto");
    const wxString counter = Counter();
    Settle(30);
    EXPECT_EQ(Counter(), counter);
    Click("ID_BUTTON2");
    EXPECT_EQ(Shown(), Expected(1));

    // While manual a new period only takes effect at the next start.
    SetAutoTime(10000);
    Click("ID_BUTTON3");
    const wxString held = Counter();
    Settle(30);
    EXPECT_EQ(Counter(), held);
    SetAutoTime(4);
    EXPECT_TRUE(WaitFor([&] { return Counter() != held; })) << "a change while automatic restarts the timer";
    Click("ID_BUTTON3");
    EXPECT_EQ(AutoLabel(), "Start Auto");
}

TEST_F(WordLearnTest, ClipboardGetsTheForeignWordOfEachEntry)
{
    Build();
    page->Start();
    ClickOn(Find<wxCheckBox>("ID_CHECKBOX1"));
    EXPECT_TRUE(Find<wxCheckBox>("ID_CHECKBOX1")->IsChecked());
    EXPECT_EQ(ClipboardText(), WordOf(data->GetCurrentNative()));
    Click("ID_BUTTON2");
    EXPECT_EQ(ClipboardText(), WordOf(data->GetCurrentNative())) << "without the spelling";
}

TEST_F(WordLearnTest, AmpersandsAndLongTextsAreShownAsTheyStand)
{
    const char* longWord = "R&B und Soul und noch viel mehr Musik aus allen Jahrzehnten der Welt";
    const char* longNative = "rhythm & blues and soul and much more music of all the decades of the world";
    AddCourse({{longWord, "", longNative}});
    OnlyToLearn({4});
    Build();
    page->Start();
    const wxString shown = Shown();
    EXPECT_NE(shown.Find("R&B"), wxNOT_FOUND);
    // Each half is wrapped alone; the blank line stays between them.
    const int blank = shown.Find("\n\n");
    ASSERT_NE(blank, wxNOT_FOUND);
    wxString foreign = shown.Left(blank);
    wxString native = shown.Mid(blank + 2);
    foreign.Replace("\n", " ");
    native.Replace("\n", " ");
    EXPECT_EQ(foreign, longWord);
    EXPECT_EQ(native, longNative);
    EXPECT_GT(shown.Freq('\n'), 2u) << "the long texts were wrapped to the button";
}

TEST_F(WordLearnTest, NothingToLearnShowsTheFreshPage)
{
    Build();
    page->Start();
    ASSERT_NE(Counter(), "Word");
    OnlyToLearn({});
    page->Start();
    EXPECT_EQ(Shown(), "Foreign\nNative");
    EXPECT_EQ(Counter(), "Word");
    EXPECT_EQ(Find<wxListBox>("ID_LISTBOX1")->GetCount(), 0u);
    const size_t sounds = ui.sounds.size();
    Click("ID_BUTTON2");
    Click("ID_BUTTON1");
    ClickOn(WordButton());
    SetAutoTime(4);
    Click("ID_BUTTON3");
    Settle(20);
    EXPECT_EQ(Shown(), "Foreign\nNative");
    EXPECT_EQ(Counter(), "Word");
    EXPECT_EQ(ui.sounds.size(), sounds);
}
