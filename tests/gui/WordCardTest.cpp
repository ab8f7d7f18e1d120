/*
 * Plays the card page as a learner would, by clicking its buttons, and compares the label,
 * counter, clipboard, recorded sounds and saved text with the course data. The tests set options
 * and pick the entries to learn, and Start then deals the cards anew. The shuffle makes the first
 * card unpredictable, so expected texts are looked up from the card on show unless a single entry
 * is left to learn.
 */
#include "learn/WordCard.h"
#include "tests/gui/LearnPageFixture.h"
#include "tests/gui/SimulatedInput.h"
#include "tests/gui/ShownInFull.h"

#include <wx/checkbox.h>
#include <wx/stattext.h>

#include <map>
#include <set>

namespace {

class WordCardTest : public LearnPageFixture<WordCard>
{
protected:
    wxButton* Card() { return Find<wxButton>("ID_BUTTON1"); }
    // GetLabelText strips mnemonic markers, which gives the text as it is read on screen: a label
    // of R&&B comes back as R&B.
    wxString Shown() { return Card()->GetLabelText(); }
    wxString Counter() { return Find<wxStaticText>("ID_STATICTEXT1")->GetLabel(); }
};

} // namespace

TEST_F(WordCardTest, ControlsLabelsAndFonts)
{
    Build();
    // What the learner reads on the fresh page, each control whole.
    const LabelRow rows[] = {
        {"ID_BUTTON2", "&Previous", false}, {"ID_BUTTON3", "&Opposite", false}, {"ID_BUTTON4", "&Next", false},
        {"ID_CHECKBOX1", "Clipboard", false}, {"ID_STATICTEXT1", "Word", true},   {"ID_BUTTON1", "Card", true},
    };
    std::vector<wxWindow*> shown = ExpectLabels(page, rows);
    ExpectShownInFull(page, shown);
    EXPECT_EQ(Find<wxCheckBox>("ID_CHECKBOX1")->GetToolTipText(), "Copies selected word into clipboard");
    // The card's size comes from the settings, kept drawable when out of reason.
    EXPECT_EQ(Card()->GetFont().GetPointSize(), 36) << "the size a new course has";
    // A size of 1000 is held to 100 points. UpdateFont takes up the new setting without rebuilding
    // the page.
    data->SetIntSetting('f', "card_size", 1000, true);
    page->UpdateFont();
    EXPECT_EQ(Card()->GetFont().GetPointSize(), 100);
}

TEST_F(WordCardTest, TurnsStepsAndPronouncesTheForeignSide)
{
    // At 1 the foreign side carries the spelling in brackets on a second line; at 0 that line is
    // left off, as the next test shows for haus.
    data->SetIntSetting('x', "card", 1, false);
    // Each card's sides as the learner reads them, whatever order the shuffle
    // gives: the native side names the card.
    const std::map<wxString, std::pair<wxString, wxString>> cards = {
        {"house", {"haus\n [haUs]", "haus"}},
        {"cat", {"katze\n [katse]", "katze"}},
        {"dog", {"hund", "hund"}},
    };
    Build();
    page->Start();
    Click("ID_BUTTON2"); // Previous on the first does nothing
    EXPECT_EQ(Counter(), "Word 1 / 3");
    std::set<wxString> seen;
    wxString first;
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(testing::Message() << "card " << step);
        EXPECT_EQ(Counter(), wxString::Format("Word %d / 3", step));
        const wxString foreign = Shown();
        // Counted while the foreign side is up, so its sound is already included: turning to the
        // native side must leave the number alone, and turning back adds one.
        const size_t pronounced = ui.sounds.size();
        Click("ID_BUTTON3");
        const wxString native = Shown();
        // Asserted because the at() calls below throw for an unknown key.
        ASSERT_EQ(cards.count(native), 1u) << native;
        seen.insert(native);
        if (step == 1)
            first = native;
        const wxString word = cards.at(native).second;
        EXPECT_EQ(foreign, cards.at(native).first);
        ASSERT_FALSE(ui.sounds.empty());
        EXPECT_EQ(ui.sounds.back(), sounds + "/" + word + ".wav") << "the foreign side was pronounced";
        EXPECT_EQ(ui.sounds.size(), pronounced) << "the native side is never pronounced";
        ClickOn(Card()); // a click on the card turns it too
        EXPECT_EQ(Shown(), cards.at(native).first);
        EXPECT_EQ(ui.sounds.size(), pronounced + 1);
        Click("ID_BUTTON3"); // a step shows the foreign side, whichever side was up
        Click("ID_BUTTON4");
    }
    // Three different cards in three steps: the shuffle neither repeats nor drops one.
    EXPECT_EQ(seen.size(), 3u);
    // Past the last card the first comes round again.
    EXPECT_EQ(Counter(), "Word 1 / 3");
    // The counter alone would not show which card came round, so it is turned to the native side
    // that names it.
    Click("ID_BUTTON3");
    EXPECT_EQ(Shown(), first);

    const std::string text = CloseAndSave();
    // Turning and stepping score nothing: each native is saved with l1, r0 and w0.
    for (const char* native : {"house", "cat", "dog"})
        EXPECT_NE(text.find(std::string("N") + native + "\nl1\nr0\nw0\n"), std::string::npos) << text;
}

TEST_F(WordCardTest, AWordWithoutSpellingHasNoSecondLine)
{
    data->SetIntSetting('x', "card", 1, false);
    Build();
    // Entry 3 is hund, which has no spelling to show even with the setting on. Entry 1 is haus,
    // which has one that the setting of 0 hides.
    OnlyToLearn({3});
    page->Start();
    EXPECT_EQ(Shown(), "hund");
    data->SetIntSetting('x', "card", 0, false);
    OnlyToLearn({1});
    page->Start();
    EXPECT_EQ(Shown(), "haus");
}

TEST_F(WordCardTest, ClipboardGetsTheSideShown)
{
    Build();
    page->Start();
    const int entry = data->GetCurrentNative();
    // Ticking the box copies at once, without waiting for the next turn of the card.
    ClickOn(Find<wxCheckBox>("ID_CHECKBOX1"));
    EXPECT_EQ(SimulatedInput::ClipboardText(), WordOf(entry));
    Click("ID_BUTTON3");
    EXPECT_EQ(SimulatedInput::ClipboardText(), FromUtf8(data->GetNativeText(entry)));
    Click("ID_BUTTON3");
    EXPECT_EQ(SimulatedInput::ClipboardText(), WordOf(entry));
}

TEST_F(WordCardTest, AnAmpersandIsShownAndNeverStealsAltN)
{
    // These follow the three entries the course already has, hence the numbers 4 and 5 below.
    AddCourse({{"R&B", "", "rhythm & blues"}, {"Tag &Nacht", "", "day and night"}});
    OnlyToLearn({4});
    Build();
    page->Start();
    EXPECT_EQ(Shown(), "R&B");
    // Read unstripped: the doubled ampersand makes the button draw the sign and not take the B as
    // its Alt key.
    EXPECT_EQ(Card()->GetLabel(), "R&&B");
    Click("ID_BUTTON3");
    EXPECT_EQ(Shown(), "rhythm & blues");

    // The label holds the escaped text: no mnemonic of its own.
    OnlyToLearn({5});
    page->Start();
    // With a single ampersand the card would claim Alt+N, which belongs to the &Next button.
    EXPECT_EQ(Card()->GetLabel(), "Tag &&Nacht");
}

TEST_F(WordCardTest, NothingToLearnShowsTheFreshPage)
{
    Build();
    page->Start();
    // Proves that a card was up, or the fresh label found below would say nothing about the reset.
    ASSERT_NE(Shown(), "Card");
    OnlyToLearn({});
    page->Start();
    EXPECT_EQ(Shown(), "Card");
    EXPECT_EQ(Counter(), "Word");
    // With no card dealt, each of the four buttons has to be harmless and leave the page as it is.
    for (const char* name : {"ID_BUTTON2", "ID_BUTTON3", "ID_BUTTON4", "ID_BUTTON1"})
        Click(name);
    EXPECT_EQ(Shown(), "Card");
    EXPECT_EQ(Counter(), "Word");
}
