/*
 * Plays rounds of the catchword game through simulated typing and clicks, and reads the outcome
 * from its labels, text boxes and lists. Each test fills the course before Show().Start(), because
 * the rounds are built from the course's words. Answers go in through Answer(), and a refusal
 * comes back as a recorded message that LastError() fetches. The checks within a test build on one
 * another: the count falls as answers are accepted, and the lists fill up until "Next" clears
 * them.
 */
#include "games/GameCatchword.h"
#include "tests/gui/GamePanelFixture.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace SimulatedInput;

namespace {

class GameCatchwordTest : public GamePanelFixture<GameCatchword>
{
protected:
    wxString Letters() { return Find<wxStaticText>("ID_STATICTEXT3")->GetLabelText(); }
    wxString Count() { return Find<wxStaticText>("ID_STATICTEXT4")->GetLabelText(); }
    wxTextCtrl* AnswerBox() { return Find<wxTextCtrl>("ID_TEXTCTRL1"); }
    wxString NativeBox() { return Find<wxTextCtrl>("ID_TEXTCTRL2")->GetValue(); }
    wxListBox* Answers() { return Find<wxListBox>("ID_LISTBOX1"); }
    wxListBox* ComputerAnswers() { return Find<wxListBox>("ID_LISTBOX2"); }
    wxButton* AnswerButton() { return Find<wxButton>("ID_BUTTON1"); }
    wxButton* Next() { return Find<wxButton>("ID_BUTTON2"); }

    // Types the text into the answer box (emptied first) and presses Enter.
    void Answer(const char* text)
    {
        AnswerBox()->ChangeValue(wxEmptyString);
        Type(AnswerBox(), text);
        PressEnter(AnswerBox());
    }
    // Empties the whole message list after reading the last entry, so an empty result means that
    // nothing was reported since the previous call.
    wxString LastError()
    {
        if (ui.messages.empty())
            return wxString();
        const FakeUserInterface::Message message = ui.messages.back();
        EXPECT_EQ(message.caption, "Error");
        EXPECT_TRUE(message.Is(MessageIcon::Error));
        ui.messages.clear();
        return message.text;
    }
};

} // namespace

TEST_F(GameCatchwordTest, AnswersAreCheckedAgainstTheRoundsLetters)
{
    Learn("cat", {"Katze"});
    Learn("cast", {"Wurf"});
    Learn("Cat");
    Learn("coast", {"Kueste"});
    Learn("no");
    Native(Word("cart"), "known", false);
    Show().Start();
    // Every usable word of three characters or more is c...t; "Next" until the inner letter is a.
    for (int i = 0; i < 50 && Letters() != "c - a - t"; ++i)
        Click(Next());
    // The loop gives up after 50 clicks, so this stops the test if the letters never came. The
    // count depends on them: cat, cast and coast make 3, while with an inner o only coast would
    // fit.
    ASSERT_EQ(Letters(), "c - a - t");
    EXPECT_EQ(Count(), "3");
    EXPECT_EQ(wxWindow::FindFocus(), AnswerBox());

    Answer("ca");
    // Two characters draw no message, although the closing t is missing.
    EXPECT_EQ(LastError(), "");
    Answer("Cat");
    EXPECT_EQ(LastError(), "Word must start with letter 'c', contain letter 'a' and end with letter 't'");
    EXPECT_EQ(AnswerBox()->GetValue(), "Cat"); // kept for correcting
    Answer("  cat  ");
    EXPECT_EQ(LastError(), "");
    EXPECT_EQ(Count(), "2");
    EXPECT_EQ(AnswerBox()->GetValue(), "");
    EXPECT_EQ(NativeBox(), "Katze");
    ASSERT_EQ(Answers()->GetCount(), 1u);
    EXPECT_EQ(Answers()->GetString(0), "cat");
    Answer("cast");
    EXPECT_EQ(LastError(), "");
    // It passes the letter check, since c, a and t are all there in the right case; only the
    // comparison with the given answers ignores case.
    Answer("caSt"); // a case variant of an answer given
    EXPECT_EQ(LastError(), "Word is already in the answer list");
    EXPECT_EQ(Answers()->GetSelection(), 1);
    EXPECT_EQ(Count(), "1");
    Answer("cart"); // known
    EXPECT_EQ(LastError(), "There is no such word in the dictionary");

    // Of the three words, cat and cast were given, so the computer lists just coast and the count
    // stays at 1.
    Click(AnswerButton());
    ASSERT_EQ(ComputerAnswers()->GetCount(), 1u);
    EXPECT_EQ(ComputerAnswers()->GetString(0), "coast");
    EXPECT_EQ(Count(), "1");
    EXPECT_FALSE(AnswerBox()->IsEnabled());
    EXPECT_FALSE(AnswerButton()->IsEnabled());
    EXPECT_EQ(wxWindow::FindFocus(), Next());

    // Choosing an entry of either list shows its translations.
    ClickAt(ComputerAnswers()->ClientToScreen(wxPoint(20, 10)));
    ASSERT_TRUE(WaitUntil([&] { return ComputerAnswers()->GetSelection() == 0; }));
    EXPECT_EQ(NativeBox(), "Kueste");
    ClickAt(Answers()->ClientToScreen(wxPoint(20, 10)));
    // The refused duplicate had left entry 1 selected, so selection 0 shows that the click has
    // arrived.
    ASSERT_TRUE(WaitUntil([&] { return Answers()->GetSelection() == 0; }));
    EXPECT_EQ(NativeBox(), "Katze");

    Click(Next());
    EXPECT_TRUE(AnswerBox()->IsEnabled());
    EXPECT_EQ(Answers()->GetCount(), 0u);
    EXPECT_EQ(ComputerAnswers()->GetCount(), 0u);
}

TEST_F(GameCatchwordTest, WithoutAUsableLongWordNoRoundIsSetUp)
{
    // Neither word can carry a round: one has two characters, the other is already known. The
    // labels therefore keep their initial texts.
    Learn("ab");
    Native(Word("known"), "k", false);
    Show().Start();
    EXPECT_EQ(Letters(), "Letters");
    EXPECT_EQ(Count(), "Count");
    // Enter before any round has been set up does nothing.
    Answer("known");
    Answer("abc");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Answers()->GetCount(), 0u);
    Click(Next());
    EXPECT_EQ(Letters(), "Letters");
}

TEST_F(GameCatchwordTest, LettersOfTheCourseShowAsTyped)
{
    Learn("a&b");
    Show().Start();
    EXPECT_EQ(Letters(), "a - & - b");
    // A single ampersand in a label marks a mnemonic, so it has to be doubled to be shown.
    EXPECT_EQ(Find<wxStaticText>("ID_STATICTEXT3")->GetLabel(), "a - && - b");
    EXPECT_EQ(Count(), "1");
}
