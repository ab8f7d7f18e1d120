// A session with the keys alone, through the X server: the pages and games
// in turn by Ctrl+PageDown, their buttons by Alt+letter, their controls by
// Tab, the answers by keys. Every answer the course books is one the test
// chose.
#include "tests/gui/KeyboardWindowFixture.h"
#include "widgets/WrappingText.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdint>

namespace {

class KeyboardSessionTest : public KeyboardWindowFixture
{
protected:
    void Next()
    {
        const int place = Place();
        Press(WXK_PAGEDOWN, wxMOD_CONTROL);
        ASSERT_TRUE(Reached((place + 1) % PlaceCount)) << "from " << place << " to " << Place();
    }
    static void Alt(char letter) { Press(letter, wxMOD_ALT); }
    static void Type(const wxString& text)
    {
        wxUIActionSimulator simulator;
        simulator.Text(text.utf8_str());
        SimulatedInput::Settle(80);
    }
    // Moves the focus with Tab, a step at a time; each step stays in the window.
    void Tabs(int count)
    {
        for (int i = 0; i < count; ++i) {
            Press(WXK_TAB);
            wxWindow* focus = wxWindow::FindFocus();
            ASSERT_NE(focus, nullptr);
            EXPECT_EQ(wxGetTopLevelParent(focus), frame);
        }
    }
    // Tab until the focus is on target.
    void TabTo(wxWindow* target)
    {
        for (int i = 0; i < 60 && wxWindow::FindFocus() != target; ++i)
            Press(WXK_TAB);
        ASSERT_EQ(wxWindow::FindFocus(), target);
    }
    template <typename T> T* OnPlace(const char* name) const
    {
        T* control = dynamic_cast<T*>(PlaceWindow()->FindWindow(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    static bool WaitFor(const std::function<bool()>& done) { return SimulatedInput::WaitUntil(done, 2000); }

    // Books what choosing row of the multiple-choice page shown gives: the
    // first answer to the question asked, right or wrong.
    void Choose(int row)
    {
        auto* choices = OnPlace<wxListBox>("ID_LISTBOX2");
        const int asked = theData->GetCurrentNative();
        const int chosen = static_cast<int>(reinterpret_cast<intptr_t>(choices->GetClientData(row)));
        const bool right = Place() == 3 ? chosen == asked : chosen == theData->GetNativeWordId(asked);
        (right ? expected[asked].right : expected[asked].wrong) += 1;
    }
    bool BookedAsChosen()
    {
        WaitFor([&] { return Bookings() == expected; });
        return Bookings() == expected;
    }
    wxString Counter(const char* name) const { return OnPlace<wxStaticText>(name)->GetLabel(); }

    std::map<int, Booked> expected;
};

} // namespace

TEST_F(KeyboardSessionTest, EveryPageAndGameByKeysAlone)
{
    FillCourse();
    Open();

    // Progress: the focus starts in "My name is"; Tab goes on to the languages.
    Type("Kim");
    Tabs(1);
    Type("Deutsch");
    Tabs(1);
    Type("English");
    EXPECT_EQ(theData->GetSetting('l', "student"), "Kim");
    EXPECT_EQ(theData->GetSetting('l', "foreign"), "Deutsch");
    EXPECT_EQ(theData->GetSetting('l', "native"), "English");

    // Learn: "&Next", "&Previous".
    Next();
    EXPECT_EQ(Counter("ID_STATICTEXT4"), "Word 1 / 6");
    Alt('n');
    EXPECT_TRUE(WaitFor([&] { return Counter("ID_STATICTEXT4") == "Word 2 / 6"; }));
    Alt('p');
    EXPECT_TRUE(WaitFor([&] { return Counter("ID_STATICTEXT4") == "Word 1 / 6"; }));
    Tabs(6);

    // Cards: "&Opposite" turns the card to its native side, "&Next" steps.
    Next();
    auto* card = OnPlace<wxButton>("ID_BUTTON1");
    const wxString native = FromUtf8(theData->GetNativeText(theData->GetCurrentNative()));
    Alt('o');
    EXPECT_TRUE(WaitFor([&] { return card->GetLabelText() == native; }));
    Alt('n');
    EXPECT_TRUE(WaitFor([&] { return Counter("ID_STATICTEXT1") == "Word 2 / 6"; }));
    Tabs(5);

    // The multiple-choice pages: into the list with Tab, a row by Space,
    // Return or the arrows, "&Answer" on a question left open, "Kno&wn".
    for (int page : {3, 4}) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        Next();
        auto* choices = OnPlace<wxListBox>("ID_LISTBOX2");
        auto* answerButton = OnPlace<wxButton>("ID_BUTTON6");
        TabTo(choices);
        EXPECT_TRUE(BookedAsChosen()) << "the focus chose nothing";
        Choose(0);
        Press(WXK_SPACE);
        EXPECT_TRUE(BookedAsChosen());

        Alt('n');
        TabTo(answerButton);
        Tabs(1);
        ASSERT_EQ(wxWindow::FindFocus(), choices);
        Choose(0);
        // The first arrow selects the row under the cursor, the second moves on.
        Press(page == 3 ? WXK_DOWN : WXK_UP);
        Press(WXK_DOWN);
        EXPECT_TRUE(BookedAsChosen());
        EXPECT_EQ(choices->GetSelection(), 1);

        Alt('n');
        TabTo(answerButton);
        Tabs(1);
        Choose(0);
        Press(WXK_RETURN);
        EXPECT_TRUE(BookedAsChosen());

        // "&Answer" books a question left open as wrong.
        Alt('n');
        WaitFor([&] { return choices->GetSelection() == wxNOT_FOUND; });
        ++expected[theData->GetCurrentNative()].wrong;
        Alt('a');
        EXPECT_TRUE(BookedAsChosen());

        // "Kno&wn" marks the entry known and books nothing.
        Alt('n');
        const int known = theData->GetCurrentNative();
        Alt('w');
        EXPECT_TRUE(WaitFor([&] { return !theData->IsNativeToLearn(known); }));
        EXPECT_TRUE(BookedAsChosen());
        theData->SetNativeToLearn(known, true);
    }

    // Spelling: the word typed right, then a wrong letter and the help key.
    Next();
    auto* answerBox = OnPlace<wxTextCtrl>("ID_TEXTCTRL1");
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == answerBox; }));
    int asked = theData->GetCurrentNative();
    ++expected[asked].right;
    Type(FromUtf8(theData->GetNativeWordText(asked)));
    EXPECT_TRUE(BookedAsChosen());
    Press(WXK_RETURN); // Enter steps on, as "&Next" does
    EXPECT_TRUE(WaitFor([&] { return theData->GetCurrentNative() != asked; }));
    asked = theData->GetCurrentNative();
    ++expected[asked].wrong;
    Type("q");
    Press(WXK_SPACE);
    EXPECT_TRUE(BookedAsChosen());
    EXPECT_EQ(answerBox->GetValue(), FromUtf8(theData->GetNativeWordText(asked)).Left(1));
    Alt('p');
    EXPECT_TRUE(WaitFor([&] { return Counter("ID_STATICTEXT4") == "Native 1 / 6"; }));

    // Hangman: a letter typed is a hit or a miss; "&Next" gives a new word.
    Next();
    auto* misses = OnPlace<wxStaticText>("ID_STATICTEXT3");
    auto* word = OnPlace<wxStaticText>("ID_STATICTEXT5");
    Type("e");
    EXPECT_TRUE(WaitFor([&] { return misses->GetLabel().Contains("e") || word->GetLabel().Contains("e"); }));
    Alt('n');
    EXPECT_TRUE(WaitFor([&] { return misses->GetLabel().empty(); }));
    Tabs(3);

    // Match: Tab to a card, Space turns it; "&Next" deals a new board.
    Next();
    wxButton* firstCard = nullptr;
    for (wxWindow* control : FocusableControls(PlaceWindow())) {
        auto* button = dynamic_cast<wxButton*>(control);
        if (button != nullptr && button->GetLabelText() == "?") {
            firstCard = button;
            break;
        }
    }
    ASSERT_NE(firstCard, nullptr);
    TabTo(firstCard);
    Press(WXK_SPACE);
    EXPECT_TRUE(WaitFor([&] { return firstCard->GetLabelText() != "?"; }));
    Alt('n');
    EXPECT_TRUE(WaitFor([&] {
        for (wxWindow* control : FocusableControls(PlaceWindow())) {
            auto* button = dynamic_cast<wxButton*>(control);
            if (button != nullptr && button->GetLabelText() != "?" && button->GetLabelText() != "Next")
                return false;
        }
        return true;
    }));

    // Anagrams: "Na&tive" shows the translations, "&Answer" the word.
    Next();
    Alt('t');
    auto* natives = OnPlace<WrappingText>("ID_STATICTEXT4");
    EXPECT_TRUE(WaitFor([&] { return !natives->GetText().empty(); }));
    const size_t shown = ui.messages.size();
    Alt('a');
    ASSERT_TRUE(WaitFor([&] { return ui.messages.size() == shown + 1; }));
    EXPECT_EQ(ui.messages.back().caption, "Answer");
    Alt('n');
    EXPECT_TRUE(WaitFor([&] { return natives->GetText().empty(); }));

    // Catchword: "&Answer" lists the computer's answers and closes the round;
    // "&Next" opens a new one.
    Next();
    auto* answer = OnPlace<wxTextCtrl>("ID_TEXTCTRL1");
    Alt('a');
    EXPECT_TRUE(WaitFor([&] { return !answer->IsEnabled(); }));
    Alt('n');
    EXPECT_TRUE(WaitFor([&] { return answer->IsEnabled(); }));
    Tabs(3);

    // Acrostics: "&Answer" fills the rows it has; "&Next" gives a new puzzle.
    Next();
    Alt('a');
    for (wxWindow* control : FocusableControls(PlaceWindow())) {
        auto* box = dynamic_cast<wxTextCtrl*>(control);
        if (box != nullptr && !box->HasFlag(wxTE_READONLY)) {
            EXPECT_TRUE(WaitFor([&] { return !box->GetValue().empty(); }));
        }
    }
    Alt('n');
    Tabs(3);

    // Groups, Dictionary, and round to Progress.
    Next();
    Next();
    Next();
    EXPECT_EQ(Place(), 0);
    EXPECT_TRUE(Bookings() == expected);
    EXPECT_FALSE(expected.empty());
}
