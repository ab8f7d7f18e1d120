/*
 * Plays hangman by typing guesses into a text box and checks the word line, the misses and the
 * translations after them. A round ends when the word is uncovered or the sixth miss is made; both
 * ways disable the box, show the translations and move the focus to "Next". The course is filled
 * before Start(), which begins the order of words. The last tests cover the end of that order and
 * a course pointer that is null.
 */
#include "games/GameHangman.h"
#include "tests/gui/GamePanelFixture.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace SimulatedInput;

namespace {

class GameHangmanTest : public GamePanelFixture<GameHangman>
{
protected:
    wxTextCtrl* Guess() { return Find<wxTextCtrl>("ID_TEXTCTRL1"); }
    wxButton* Next() { return Find<wxButton>("ID_BUTTON1"); }
    wxCheckBox* Natives() { return Find<wxCheckBox>("ID_CHECKBOX1"); }
    wxString Misses() { return Find<wxStaticText>("ID_STATICTEXT3")->GetLabelText(); }
    // Each character of the word takes two places, itself or an underscore and then a blank, so
    // the line ends in a blank.
    wxString WordLine() { return Find<wxStaticText>("ID_STATICTEXT5")->GetLabelText(); }
    // Returns the control and not its text, because the ampersand check needs both GetLabel() and
    // GetLabelText().
    wxStaticText* NativesLine() { return Find<wxStaticText>("ID_STATICTEXT6"); }
};

} // namespace

TEST_F(GameHangmanTest, GuessesUncoverTheWordByCase)
{
    Learn("Apple", {"apple & pear", "fruit"});
    Show().Start();
    Settle(); // the focus moves once the start is handled
    EXPECT_EQ(WordLine(), "_ _ _ _ _ ");
    EXPECT_TRUE(Guess()->IsEnabled());
    EXPECT_EQ(wxWindow::FindFocus(), Guess());

    // Case counts: the small a is a miss although the word begins with a capital A.
    Type(Guess(), "a");
    EXPECT_EQ(Misses(), "a ");
    EXPECT_EQ(Guess()->GetValue(), "");
    Type(Guess(), "A");
    EXPECT_EQ(WordLine(), "A _ _ _ _ ");
    Type(Guess(), "p");
    EXPECT_EQ(WordLine(), "A p p _ _ ");
    // Repeats change nothing; a pasted text is the guess of its first character.
    Type(Guess(), "a");
    Type(Guess(), "p");
    Guess()->WriteText("xyz");
    Settle();
    EXPECT_EQ(Misses(), "a x ");
    EXPECT_EQ(WordLine(), "A p p _ _ ");
    EXPECT_EQ(Guess()->GetValue(), "");

    // "Natives" shows the translations while checked; an '&' shows as typed.
    EXPECT_EQ(NativesLine()->GetLabelText(), "");
    Click(Natives());
    ASSERT_TRUE(Natives()->GetValue());
    EXPECT_EQ(NativesLine()->GetLabelText(), "apple & pear; fruit");
    EXPECT_EQ(NativesLine()->GetLabel(), "apple && pear; fruit");
    Click(Natives());
    EXPECT_EQ(NativesLine()->GetLabelText(), "");

    Type(Guess(), "l");
    Type(Guess(), "e");
    EXPECT_EQ(WordLine(), "A p p l e ");
    EXPECT_FALSE(Guess()->IsEnabled());
    EXPECT_EQ(wxWindow::FindFocus(), Next());
    // The translations appear at the end of the round even though the checkbox is off again.
    EXPECT_EQ(NativesLine()->GetLabelText(), "apple & pear; fruit");
}

TEST_F(GameHangmanTest, SixMissesLoseTheWord)
{
    Learn("ice cream", {"Eis"});
    Show().Start();
    EXPECT_EQ(WordLine(), "_ _ _ _ _ _ _ _ _ ");
    // The blank inside the word has to be guessed like a letter. Once found, it leaves three
    // blanks in a row: the one after the third underscore, the character itself and its own
    // separator.
    Type(Guess(), " ");
    EXPECT_EQ(WordLine(), "_ _ _   _ _ _ _ _ ");
    for (const char* miss : {"b", "d", "f", "g", "h"})
        Type(Guess(), miss);
    // None of the five letters is in the word, and five misses still leave the round open; the j
    // below is the sixth.
    EXPECT_TRUE(Guess()->IsEnabled());
    EXPECT_EQ(NativesLine()->GetLabelText(), "");
    Type(Guess(), "j");
    EXPECT_EQ(Misses(), "b d f g h j ");
    EXPECT_EQ(WordLine(), "i c e   c r e a m ");
    EXPECT_EQ(NativesLine()->GetLabelText(), "Eis");
    EXPECT_FALSE(Guess()->IsEnabled());
    EXPECT_EQ(wxWindow::FindFocus(), Next());
}

TEST_F(GameHangmanTest, TheOrderEndsWithoutWrapping)
{
    // Both words have three letters, so the expected line is the same whichever comes first. The
    // known word has five and would show up as a longer line.
    Learn("one");
    Learn("two");
    const int known = Word("known");
    Native(known, "k", false);
    Show().Start();
    const wxString first = WordLine();
    Click(Next());
    EXPECT_EQ(WordLine(), "_ _ _ ");
    EXPECT_TRUE(Guess()->IsEnabled());
    // Past the last usable word: no word, and "Next" finds none until a new start.
    Click(Next());
    EXPECT_EQ(WordLine(), "");
    EXPECT_EQ(Misses(), "");
    EXPECT_EQ(NativesLine()->GetLabelText(), "");
    EXPECT_FALSE(Guess()->IsEnabled());
    Click(Next());
    EXPECT_EQ(WordLine(), "");
    // Start begins the order anew, so a word is available again.
    game->Start();
    EXPECT_EQ(WordLine(), "_ _ _ ");
    EXPECT_TRUE(Guess()->IsEnabled());
}

TEST_F(GameHangmanTest, NothingHappensOnceTheCourseIsGone)
{
    Learn("word");
    Show().Start();
    // Only the global pointer is cleared; data keeps the course alive. The guess, "Next" and
    // Start() each meet the null pointer, and the board must stay as it was, without x among the
    // misses.
    theData = nullptr;
    Type(Guess(), "x");
    Click(Next());
    game->Start();
    theData = data.get();
    EXPECT_EQ(Misses(), "");
    EXPECT_EQ(WordLine(), "_ _ _ _ ");
}
