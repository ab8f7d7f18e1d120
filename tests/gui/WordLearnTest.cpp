#include "learn/WordLearn.h"
#include "tests/gui/LearnPageFixture.h"
#include "tests/gui/SimulatedInput.h"
#include "tests/gui/ShownInFull.h"

#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

namespace {

// How far the widest line GTK lays out in the button runs past the room
// that the button gives its label and that the learner sees; 0 or less
// when every line shows whole.
int LabelOverflow(wxButton* button)
{
    GtkWidget* label = gtk_bin_get_child(GTK_BIN(button->GetHandle()));
    while (label != nullptr && !GTK_IS_LABEL(label) && GTK_IS_BIN(label))
        label = gtk_bin_get_child(GTK_BIN(label));
    if (label == nullptr || !GTK_IS_LABEL(label))
        return 1000000;
    GtkAllocation room;
    gtk_widget_get_allocation(label, &room);
    GtkAllocation card;
    gtk_widget_get_allocation(button->GetHandle(), &card);
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(gtk_label_get_layout(GTK_LABEL(label)), &width, &height);
    return width - std::min(room.width, card.width);
}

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
        return FromUtf8(data->GetWordText(word)) + data->GetSpelling(word, view) + "\n\n" + FromUtf8(data->GetNativeText(entry));
    }
    // Types a new period into the spin control and confirms it with Enter, as
    // a learner does.
    void SetAutoTime(int value, int expected = -1)
    {
        wxSpinCtrl* spin = Find<wxSpinCtrl>("ID_SPINCTRL1");
        const wxRect rect = spin->GetScreenRect();
        // The left part of a GTK spin control is its text; the buttons are on the right.
        simulator.MouseMove(rect.x + rect.width / 5, rect.y + rect.height / 2);
        Settle();
        simulator.MouseClick();
        Settle();
        simulator.Char('a', wxMOD_CONTROL);
        Type(wxString::Format("%d", value));
        Key(WXK_RETURN);
        EXPECT_EQ(spin->GetValue(), expected == -1 ? value : expected) << value;
    }
    // The intervals of the timer ticks that reached the page while the
    // counter took the next steps: the timer's own period, whatever the load.
    struct TickRecorder : wxEventFilter
    {
        explicit TickRecorder(wxWindow* page_) : page(page_) { wxEvtHandler::AddFilter(this); }
        ~TickRecorder() override { wxEvtHandler::RemoveFilter(this); }
        int FilterEvent(wxEvent& event) override
        {
            // A timer's event names its owner as the object.
            if (event.GetEventType() == wxEVT_TIMER && event.GetEventObject() == page)
                intervals.push_back(static_cast<wxTimerEvent&>(event).GetInterval());
            return Event_Skip;
        }
        wxWindow* page;
        std::vector<int> intervals;
    };
    std::vector<int> StepIntervals(int steps)
    {
        TickRecorder ticks(page);
        wxString counter = Counter();
        int stepped = 0;
        // A bound against a stopped timer only: the steps are counted, not timed.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (stepped < steps && std::chrono::steady_clock::now() < end) {
            wxTheApp->Yield(true);
            wxMilliSleep(1);
            if (Counter() != counter) {
                counter = Counter();
                ++stepped;
            }
        }
        EXPECT_EQ(stepped, steps);
        EXPECT_EQ(ticks.intervals.size(), static_cast<size_t>(steps)) << "one step a tick";
        return ticks.intervals;
    }
};

} // namespace

TEST_F(WordLearnTest, ControlsLabelsAndFonts)
{
    data->SetIntSetting('f', "learn_size", 30, true);
    Build();
    // What the learner reads on the fresh page, each control whole.
    const LabelRow rows[] = {
        {"ID_BUTTON1", "&Previous", false},
        {"ID_BUTTON2", "&Next", false},
        {"ID_CHECKBOX1", "Clipboard", false},
        {"ID_STATICTEXT4", "Word", true},
        {"ID_STATICTEXT3", "Auto time (ms * 10)", false},
        {"ID_BUTTON3", "Start Auto", false},
        {"ID_BUTTON4", "Foreign\nNative", true},
        {"ID_STATICTEXT2", "Expressions", false},
    };
    std::vector<wxWindow*> shown = ExpectLabels(page, rows);
    wxSpinCtrl* spin = Find<wxSpinCtrl>("ID_SPINCTRL1");
    shown.push_back(spin);
    shown.push_back(Find<wxListBox>("ID_LISTBOX1"));
    ExpectShownInFull(page, shown);
    EXPECT_FALSE(Find<wxCheckBox>("ID_CHECKBOX1")->IsChecked());
    EXPECT_EQ(Find<wxCheckBox>("ID_CHECKBOX1")->GetToolTipText(), "Copies selected word into clipboard");
    EXPECT_EQ(spin->GetValue(), 100) << "a step a second";

    // The period takes what the timer can keep to and no more than 100 s.
    for (const auto& typed : {std::pair<int, int>{1, 4}, {20000, 10000}, {50, 50}})
        SetAutoTime(typed.first, typed.second);

    // The word's size comes from the settings, kept drawable when out of reason.
    EXPECT_EQ(WordButton()->GetFont().GetPointSize(), 30);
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
                                             FromUtf8(data->GetNativeText(data->GetCurrentNative())));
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
    // What the word button shows for each entry by hand and while automatic.
    const std::map<wxString, std::pair<wxString, wxString>> views = {
        {"house", {"haus\n\nhouse", "haus [haUs]\n\nhouse"}},
        {"cat", {"katze\n\ncat", "katze [katse]\n\ncat"}},
        {"dog", {"hund\n\ndog", "hund\n\ndog"}},
    };
    auto native = [&] { return Shown().AfterLast('\n'); };
    Build();
    page->Start();
    ASSERT_EQ(views.count(native()), 1u) << Shown();
    EXPECT_EQ(Shown(), views.at(native()).first) << "by hand";

    SetAutoTime(25); // 250 ms
    Click("ID_BUTTON3");
    EXPECT_EQ(AutoLabel(), "Stop Auto");
    EXPECT_EQ(StepIntervals(4), std::vector<int>(4, 250)) << "a step every 250 ms, on past the last entry";
    ASSERT_EQ(views.count(native()), 1u) << Shown();
    EXPECT_EQ(Shown(), views.at(native()).second) << "automatic";

    Click("ID_BUTTON3");
    EXPECT_EQ(AutoLabel(), "Start Auto");
    const wxString counter = Counter();
    Settle(150); // three periods
    EXPECT_EQ(Counter(), counter) << "stopped";
    Click("ID_BUTTON2");
    EXPECT_EQ(Shown(), views.at(native()).first) << "by hand again";

    // A period typed while automatic takes effect at once.
    SetAutoTime(10000);
    Click("ID_BUTTON3");
    const wxString held = Counter();
    Settle(100);
    EXPECT_EQ(Counter(), held);
    SetAutoTime(25);
    EXPECT_EQ(StepIntervals(2), std::vector<int>(2, 250)) << "a new period restarts the timer";
    Click("ID_BUTTON3");
    EXPECT_EQ(AutoLabel(), "Start Auto");
}

TEST_F(WordLearnTest, ClipboardGetsTheForeignWordOfEachEntry)
{
    Build();
    page->Start();
    ClickOn(Find<wxCheckBox>("ID_CHECKBOX1"));
    EXPECT_TRUE(Find<wxCheckBox>("ID_CHECKBOX1")->IsChecked());
    EXPECT_EQ(SimulatedInput::ClipboardText(), WordOf(data->GetCurrentNative()));
    Click("ID_BUTTON2");
    EXPECT_EQ(SimulatedInput::ClipboardText(), WordOf(data->GetCurrentNative())) << "without the spelling";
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

// A translation of 5,000 characters, in words of every length, in the
// word's font at every size: each wrapped line shows whole inside the
// card, and the last one shown ends in the ellipsis.
TEST_F(WordLearnTest, ALongTranslationIsCutInsideTheCard)
{
    std::string native;
    for (size_t length = 1; native.size() < 5000; length = length % 23 + 1)
        native += std::string(length, static_cast<char>('a' + length % 26)) + " ";
    AddCourse({{"lang", "", native.c_str()}});
    OnlyToLearn({4});
    Build();
    for (const int size : {8, 12, 20, 30, 50, 100}) {
        SCOPED_TRACE(size);
        data->SetIntSetting('f', "learn_size", size, true);
        page->UpdateFont();
        page->Start();
        Settle(100);
        const wxString shown = Shown();
        ASSERT_NE(shown.Find("\n\n"), wxNOT_FOUND);
        EXPECT_TRUE(shown.EndsWith(wxString::FromUTF8("\xE2\x80\xA6"))) << shown.Right(40).utf8_string();
        EXPECT_LE(LabelOverflow(WordButton()), 0);
    }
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
