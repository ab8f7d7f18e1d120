/*
 * Plays a learner at the spelling page: simulated keys, clicks and pastes go to the real controls,
 * and the tests read back the answer, its colour and the right and wrong counts of the entry. The
 * page cuts each answer back to the beginning that agrees with the word, colours it, and books at
 * most one result for each showing of an entry. A showing begins with Start or with a step to
 * another entry, so a test that expects a second booking starts or steps again. Keys go to the
 * focused control, which is why the answer box is clicked before typing.
 */
#include "learn/WordSpell.h"
#include "tests/gui/LearnPageFixture.h"
#include "tests/gui/ShownInFull.h"
#include "tests/gui/SimulatedInput.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The answer is black while it agrees, blue after help, red after something was cut off and green
// once the word is complete.
const wxColour Black(0, 0, 0);
const wxColour Blue(0, 0, 255);
const wxColour Red(255, 0, 0);
const wxColour Green(35, 142, 35);

class WordSpellTest : public LearnPageFixture<WordSpell>
{
protected:
    wxTextCtrl* Box(const char* name) { return Find<wxTextCtrl>(name); }
    wxTextCtrl* AnswerBox() { return Box("ID_TEXTCTRL1"); }
    wxString Answer() { return AnswerBox()->GetValue(); }
    wxColour Colour() { return AnswerBox()->GetForegroundColour(); }
    wxString Counter() { return Find<wxStaticText>("ID_STATICTEXT4")->GetLabel(); }
    // Starts with the given entry alone to learn, the focus in the answer box.
    int StartWith(const wxString& word, const wxString& native)
    {
        // The native text is looked up within its word, so the same translation under another word
        // is not mixed up with it.
        const int id = data->FindNative(data->FindWord(ToUtf8(word)), ToUtf8(native));
        // The choice has to stand before Start, which then shows this entry as 1 / 1.
        OnlyToLearn({id});
        page->Start();
        ClickOn(AnswerBox());
        return id;
    }
};

} // namespace

TEST_F(WordSpellTest, ControlsLabelsAndFonts)
{
    Build();
    // What the learner reads on the fresh page, each control whole; a button's
    // '&' marks the letter Alt presses it with, given to one of each pair.
    const LabelRow rows[] = {
        {"ID_STATICTEXT4", "Native", false},
        {"ID_STATICTEXT2", "Foreign", true},
        {"ID_STATICTEXT3", "Answer", false},
        {"ID_STATICTEXT1", "Natives", false},
        {"ID_STATICTEXT5", "Press spacebar key to get help with next character", false},
        {"ID_BUTTON4", "Kno&wn", false},
        {"ID_BUTTON1", "Known", false},
        {"ID_BUTTON5", "&Next", false},
        {"ID_BUTTON2", "Next", false},
        {"ID_BUTTON6", "&Previous", false},
        {"ID_BUTTON3", "Previous", false},
    };
    std::vector<wxWindow*> shown = ExpectLabels(page, rows);
    // Only the answer box takes typing.
    for (const char* name : {"ID_TEXTCTRL1", "ID_TEXTCTRL2", "ID_TEXTCTRL3", "ID_TEXTCTRL4"}) {
        // The comparison works both ways: box 1 must be editable and the other three must not be.
        EXPECT_EQ(Box(name)->IsEditable(), std::string(name) == "ID_TEXTCTRL1") << name;
        shown.push_back(Box(name));
    }
    ExpectShownInFull(page, shown);
    // The buttons flank the boxes.
    EXPECT_LT(Find<wxButton>("ID_BUTTON5")->GetRect().GetRight(), AnswerBox()->GetRect().GetLeft());
    EXPECT_GT(Find<wxButton>("ID_BUTTON2")->GetRect().GetLeft(), AnswerBox()->GetRect().GetRight());
}

TEST_F(WordSpellTest, TypingTheWordLetterByLetterBooksOneRight)
{
    Build();
    const int entry = StartWith("haus", "house");
    EXPECT_EQ(Counter(), "Native 1 / 1");
    EXPECT_EQ(Box("ID_TEXTCTRL3")->GetValue(), "house");
    // Drops whatever was played so far, so that the list below holds just the sound of the
    // completed word.
    ui.sounds.clear();
    Type("hau");
    EXPECT_EQ(Answer(), "hau");
    EXPECT_EQ(Colour(), Black);
    // The solution stays hidden until the last letter is in.
    EXPECT_EQ(Box("ID_TEXTCTRL2")->GetValue(), "");
    Type("s");
    EXPECT_EQ(Answer(), "haus");
    EXPECT_EQ(Colour(), Green);
    EXPECT_EQ(Box("ID_TEXTCTRL2")->GetValue(), "house - haus [haUs]");
    EXPECT_EQ(Box("ID_TEXTCTRL4")->GetValue(), "house");
    EXPECT_EQ(ui.sounds, std::vector<wxString>{soundOf[data->FindWord("haus")]});
    EXPECT_EQ(EntryOf(entry).right, 1);
    EXPECT_EQ(EntryOf(entry).wrong, 0);

    // Anything after the complete word goes again, red, and books nothing more.
    Type("x");
    EXPECT_EQ(Answer(), "haus");
    EXPECT_EQ(Colour(), Red);
    EXPECT_EQ(Box("ID_TEXTCTRL2")->GetValue(), "house - haus [haUs]");
    // Deleting the last letter and typing it again completes it again, unbooked.
    Key(WXK_BACK);
    EXPECT_EQ(Answer(), "hau");
    EXPECT_EQ(Colour(), Black);
    Type("s");
    EXPECT_EQ(Colour(), Green);
    // Completing the word again plays its sound a second time, though the result is still booked
    // once; the rejected x played nothing.
    EXPECT_EQ(ui.sounds.size(), 2u);
    EXPECT_EQ(EntryOf(entry).right, 1);
    EXPECT_EQ(EntryOf(entry).wrong, 0);
}

TEST_F(WordSpellTest, WrongLettersAndHelpBookOneWrong)
{
    Build();
    const int entry = StartWith("katze", "cat");
    // The k agrees and stays; the b does not match the a of katze and is cut off.
    Type("kb");
    EXPECT_EQ(Answer(), "k");
    EXPECT_EQ(Colour(), Red);
    Type("K");
    EXPECT_EQ(Answer(), "k") << "letter case counts";
    // The word has an a here and no space, so the space asks for help and the page fills in that
    // letter.
    Type(" ");
    EXPECT_EQ(Answer(), "ka");
    EXPECT_EQ(Colour(), Blue);
    Type("tze");
    EXPECT_EQ(Colour(), Green);
    EXPECT_EQ(Box("ID_TEXTCTRL2")->GetValue(), "cat - katze [katse]");
    // The b, the K and the help are three slips in one showing, yet they count as one wrong, and
    // finishing the word adds no right.
    EXPECT_EQ(EntryOf(entry).wrong, 1);
    EXPECT_EQ(EntryOf(entry).right, 0);
    // The help key never pressed a button: the page still shows the entry.
    EXPECT_EQ(Counter(), "Native 1 / 1");
}

TEST_F(WordSpellTest, AMultiWordTargetTypedWholeIsBookedRight)
{
    AddCourse({{"ice cream", "", "Eis"}, {"abc ", "", "trailing"}});
    Build();
    int entry = StartWith("ice cream", "Eis");
    // The space stands where the word has one, so it is an ordinary letter; taken as help it would
    // book a wrong.
    Type("ice cream");
    EXPECT_EQ(Answer(), "ice cream");
    EXPECT_EQ(Colour(), Green);
    EXPECT_EQ(EntryOf(entry).right, 1);
    EXPECT_EQ(EntryOf(entry).wrong, 0);

    // A space where the target has another letter is help.
    page->Start();
    ClickOn(AnswerBox());
    // This space is the fourth character of the word and still agrees. The next one meets the c
    // and so brings help.
    Type("ice ");
    EXPECT_EQ(Colour(), Black);
    Type(" ");
    EXPECT_EQ(Answer(), "ice c");
    EXPECT_EQ(Colour(), Blue);
    // The new Start opened a new showing, so a wrong is booked although the entry already has its
    // right.
    EXPECT_EQ(EntryOf(entry).wrong, 1);

    entry = StartWith("abc ", "trailing");
    // The last letter is a space. The word must not be trimmed, or it would turn green too early
    // or never match.
    Type("abc ");
    EXPECT_EQ(Colour(), Green);
    EXPECT_EQ(EntryOf(entry).right, 1);
    EXPECT_EQ(EntryOf(entry).wrong, 0);
}

TEST_F(WordSpellTest, ButtonsStepKeepTheFocusAndBookPerShowing)
{
    Build();
    page->Start();
    EXPECT_EQ(Counter(), "Native 1 / 3");
    // The order of the entries is not assumed; each one is read from the data as it comes up.
    const int first = data->GetCurrentNative();
    EXPECT_EQ(Box("ID_TEXTCTRL3")->GetValue(), FromUtf8(data->GetNativeText(first)));
    Click("ID_BUTTON2");
    EXPECT_EQ(Counter(), "Native 2 / 3");
    EXPECT_EQ(wxWindow::FindFocus(), AnswerBox()) << "the focus went back to the answer box";
    // Help works in an empty box too and gives the first letter.
    Type(" ");
    const int second = data->GetCurrentNative();
    EXPECT_EQ(Answer(), WordOf(second).Left(1));
    EXPECT_EQ(EntryOf(second).wrong, 1);

    Click("ID_BUTTON6");
    EXPECT_EQ(Counter(), "Native 1 / 3");
    // The step back empties the box, so the helped letter does not carry over to another entry.
    EXPECT_EQ(Answer(), "");
    Click("ID_BUTTON5");
    Type(" ");
    EXPECT_EQ(EntryOf(second).wrong, 2) << "a new showing books again";

    // Enter steps forward like Next.
    Key(WXK_RETURN);
    EXPECT_EQ(Counter(), "Native 3 / 3");
    const int third = data->GetCurrentNative();
    const wxString lastNative = Box("ID_TEXTCTRL3")->GetValue();
    // Next at the last entry: the boxes empty, the native text and counter stay.
    Click("ID_BUTTON2");
    EXPECT_EQ(Counter(), "Native 3 / 3");
    EXPECT_EQ(Box("ID_TEXTCTRL3")->GetValue(), lastNative);
    // With no entry left to answer, both the letter and the request for help are thrown away, and
    // the third entry keeps its zero counts.
    Type("x ");
    EXPECT_EQ(Answer(), "");
    EXPECT_EQ(EntryOf(third).right + EntryOf(third).wrong, 0);

    // Known marks the entry at the cursor without booking.
    Click("ID_BUTTON4");
    EXPECT_FALSE(data->IsNativeToLearn(third));
    EXPECT_EQ(EntryOf(third).right + EntryOf(third).wrong, 0);
    // The first entry was shown twice without any typing, and showing alone books nothing.
    EXPECT_EQ(EntryOf(first).right + EntryOf(first).wrong, 0);
}

TEST_F(WordSpellTest, PastingIsCutBackToTheAgreeingBeginning)
{
    Build();
    const int entry = StartWith("hund", "dog");
    // The first four letters agree and "ert" is cut off. The whole word is then in the box, but
    // the surplus makes it a wrong, not a right.
    ASSERT_TRUE(SimulatedInput::PasteOver(AnswerBox(), "hundert")); // one change event
    EXPECT_EQ(Answer(), "hund");
    EXPECT_EQ(Colour(), Red);
    EXPECT_EQ(Box("ID_TEXTCTRL2")->GetValue(), "") << "the completion waits for a later change";
    EXPECT_EQ(EntryOf(entry).wrong, 1);
    page->Start();
    // After a new Start the exact word, pasted in one go, completes at once and counts as right.
    ASSERT_TRUE(SimulatedInput::PasteOver(AnswerBox(), "hund"));
    EXPECT_EQ(Colour(), Green);
    EXPECT_EQ(EntryOf(entry).right, 1);
    SimulatedInput::TypeOver(AnswerBox(), "");
    ASSERT_EQ(Answer(), "");
    EXPECT_EQ(Colour(), Green) << "an empty box keeps its colour";
}

TEST_F(WordSpellTest, NothingToLearnLeavesAnEmptyPage)
{
    Build();
    page->Start();
    // An entry has to be on the page first, or the empty box after the second Start would prove
    // nothing.
    ASSERT_NE(Box("ID_TEXTCTRL3")->GetValue(), "");
    OnlyToLearn({});
    page->Start();
    EXPECT_EQ(Counter(), "Native 0 / 0");
    EXPECT_EQ(Box("ID_TEXTCTRL3")->GetValue(), "");
    ClickOn(AnswerBox());
    Type("h ");
    EXPECT_EQ(Answer(), "");
    // Known, Next and Previous must all cope with an empty list and leave the counter at 0 / 0.
    for (const char* name : {"ID_BUTTON1", "ID_BUTTON2", "ID_BUTTON3"})
        Click(name);
    EXPECT_EQ(Counter(), "Native 0 / 0");
    for (int id = 1; id <= 3; ++id)
        EXPECT_EQ(EntryOf(id).right + EntryOf(id).wrong, 0);
}

TEST_F(WordSpellTest, BookingsAndKnownMarksReachTheSavedCourse)
{
    Build();
    StartWith("hund", "dog");
    Type("hund");
    const int cat = StartWith("katze", "cat");
    // The x books the wrong; the Known button then takes the entry off the list without a further
    // booking.
    Type("kx");
    Click("ID_BUTTON1");
    EXPECT_FALSE(data->IsNativeToLearn(cat));
    const std::string text = CloseAndSave();
    // The dog entry was set aside by the test itself; the page booked it right.
    EXPECT_NE(text.find("Ndog\nl0\nr1\nw0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Ncat\nl0\nr0\nw1\n"), std::string::npos) << text;
    // The house entry was never shown, so its counts stay zero; its l0 comes from StartWith, which
    // left one other entry to learn.
    EXPECT_NE(text.find("Nhouse\nl0\nr0\nw0\n"), std::string::npos) << text;
}
