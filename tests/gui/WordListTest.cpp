/*
 * Drives a WordList page with simulated clicks and keys and checks what it shows, pronounces and
 * books in the course data. The fixture fills a course of six words and seven translations, then
 * shows the page in its own frame. A test calls Start with mode 0, which asks the foreign word, or
 * mode 1, which asks the translation. It learns from the data's cursor which entry was asked,
 * answers through the helpers and compares the boxes, the lists, ui.sounds and the right and wrong
 * counts. The cursor is shared by every page over the same data, so it has to be read before
 * another page starts.
 */
#include "learn/WordList.h"
#include "tests/gui/FirstStartSize.h"
#include "tests/gui/ShownInFull.h"
#include "tests/gui/SimulatedInput.h"
#include "tests/support/DataTest.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <set>

namespace {

// One page in a frame of the test's own, in the room the main window gives it
// at first start, over a small course whose words all have a pronunciation
// file.
class WordListPage : public DataTest
{
protected:
    // The order matters: the base sets up the data, then come the sound settings and the course,
    // and the page is built last over a course that is already complete.
    void SetUp() override
    {
        DataTest::SetUp();
        const wxString sounds = home.Path() + "/snd";
        wxFileName::Mkdir(sounds, 0755, wxPATH_MKDIR_FULL);
        data->SetSetting('s', "path", sounds, false);
        data->SetIntSetting('s', "file_layout", 1, false);
        data->SetIntSetting('s', "enabled", 1, false);
        // One foreign word with its spelling, which may be empty, and one or more translations.
        // The first translation also goes into the word's example expression, so the list must not
        // be empty.
        struct Entry
        {
            const char* word;
            const char* spelling;
            std::vector<const char*> natives;
        };
        // The tests count on ids given from 1 in this order: words 1 to 6 and translations 1 to 7,
        // since haus has two. House is then 1, home 2, tree 3 and bird 7. A new row here means
        // changing the loops that end at 6 or 7 and the counters that expect 7.
        const std::vector<Entry> course = {
            {"haus", "haUs", {"house", "home"}}, {"baum", "", {"tree"}},  {"katze", "katse", {"cat"}},
            {"hund", "", {"dog"}},               {"maus", "", {"mouse"}}, {"vogel", "fo:gl", {"bird"}},
        };
        for (const Entry& e : course) {
            // AddWord hands the new id back through this variable, and the spelling, translations,
            // expression and sound below are all tied to it.
            int word = -1;
            data->AddWord(e.word, word);
            data->SetSpelling(word, e.spelling);
            for (const char* native : e.natives)
                data->AddNative(word, native);
            // For haus this gives "ein haus" and "a house"; the second translation, home, gets no
            // expression of its own.
            data->AddExpression(word, ToUtf8(wxString("ein ") + e.word), ToUtf8("a " + wxString(e.natives[0])));
            // Four bytes are no playable sound, but the file exists under the word's name. The
            // tests compare the paths recorded in ui.sounds and need nothing audible.
            WriteBytes(sounds + "/" + e.word + ".wav", "RIFF");
            soundOf[word] = sounds + "/" + e.word + ".wav";
        }
        // A fixed seed makes whatever is drawn with std::rand repeat from run to run on the same C
        // library.
        std::srand(3);
        frame = new wxFrame(nullptr, wxID_ANY, "test");
        frame->SetClientSize(FirstStartPageSize());
        page = new WordList(frame, wxID_ANY);
        // The page is clicked as the learner clicks it, in the window that
        // gives it the focus as the main window does.
        ASSERT_TRUE(SimulatedInput::ShowWindow(frame));
        // Keys go to the focused window, so the page gets the focus before a test starts; the wait
        // then lets pending events run.
        SimulatedInput::FocusForKeys(page);
        SimulatedInput::Settle(100);
    }

    // Destroy on a frame only schedules its deletion, and ProcessIdle carries it out. This has to
    // come before the base's TearDown, so that the page is gone while its data still stands. The
    // frame is null when a test has closed it already.
    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        wxTheApp->ProcessIdle();
        DataTest::TearDown();
    }

    // A control that is missing or of another type fails the test under its name but still comes
    // back as null, because EXPECT does not leave the function.
    template <typename T> T* Find(const char* name)
    {
        T* control = dynamic_cast<T*>(page->FindWindow(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    wxTextCtrl* Box(const char* name) { return Find<wxTextCtrl>(name); }
    wxListBox* Choices() { return Find<wxListBox>("ID_LISTBOX2"); }
    wxListBox* Expressions() { return Find<wxListBox>("ID_LISTBOX3"); }
    wxString Question() { return Box("ID_TEXTCTRL2")->GetValue(); }
    wxString Answer() { return Box("ID_TEXTCTRL1")->GetValue(); }
    wxString Counter() { return Find<wxStaticText>("ID_STATICTEXT1")->GetLabel(); }

    // A button that takes clicks must have handled this one; a disabled one
    // takes it as the learner's click, without effect.
    void Click(const char* name)
    {
        // ASSERT leaves this helper alone and not the calling test, which runs on after a missing
        // button.
        wxButton* button = Find<wxButton>(name);
        ASSERT_NE(button, nullptr) << name;
        if (button->IsEnabled())
            EXPECT_TRUE(SimulatedInput::ClickButton(button)) << name;
        else
            SimulatedInput::Click(button);
    }
    // Clicks the choice's row, apart from the click before, which would
    // otherwise make a double click; the choice is made once the list
    // selects it.
    void Choose(int index)
    {
        // IndexOf and IndexNot give -1 when no row fits, and that is stopped here before it
        // becomes a click.
        ASSERT_GE(index, 0);
        // With a double click time of 400 ms the clicks are kept 450 ms apart: 200 ms after the
        // last choice this waits another 250. The extra 50 ms also cover the fraction that the
        // cast to whole milliseconds drops.
        const auto apart = std::chrono::milliseconds(wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC) + 50);
        const auto since = std::chrono::steady_clock::now() - lastChoice;
        if (since < apart)
            SimulatedInput::Settle(static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(apart - since).count()));
        ASSERT_TRUE(SimulatedInput::ClickRow(Choices(), index)) << index;
        lastChoice = std::chrono::steady_clock::now();
        // The click reaches the list through the event loop, so the selection is waited for;
        // callers can then look at the booking at once.
        EXPECT_TRUE(SimulatedInput::WaitUntil([&] { return Choices()->GetSelection() == index; })) << index;
    }
    // The list stores each row's id in the pointer-sized client data. The id is the number itself,
    // with no object behind it, so nothing is dereferenced or freed.
    int IdAt(int index) { return static_cast<int>(reinterpret_cast<intptr_t>(Choices()->GetClientData(index))); }
    // Rows are searched by id because their position does not follow from the id. The id is a
    // translation's in mode 0 and a word's in mode 1; -1 means no such row.
    int IndexOf(int id)
    {
        for (unsigned i = 0; i < Choices()->GetCount(); ++i) {
            if (IdAt(static_cast<int>(i)) == id)
                return static_cast<int>(i);
        }
        return -1;
    }
    // Serves to pick a wrong answer: the first row that carries another id, or -1 if the list is
    // empty or holds nothing but this id.
    int IndexNot(int id)
    {
        for (unsigned i = 0; i < Choices()->GetCount(); ++i) {
            if (IdAt(static_cast<int>(i)) != id)
                return static_cast<int>(i);
        }
        return -1;
    }
    // The id that the right choice carries in the given mode.
    int RightId(int mode)
    {
        // With home asked, id 2, mode 0 looks for row id 2, while mode 1 looks for the id of haus,
        // 1. Comparing against the wrong kind of id could match an unrelated row.
        const int asked = data->GetCurrentNative();
        return mode == 0 ? asked : data->GetNativeWordId(asked);
    }
    NativeEntry Entry(int nativeId)
    {
        NativeEntry entry;
        data->GetNative(nativeId, entry);
        return entry;
    }
    // Sums over the whole original course, so that a booking on the wrong entry shows up as well
    // as a missing one. Translations a test adds beyond id 7 are not counted.
    int TotalBookings()
    {
        int total = 0;
        for (int id = 1; id <= 7; ++id)
            total += Entry(id).right + Entry(id).wrong;
        return total;
    }
    // Leaves one entry to learn: the one with the given text.
    int OnlyToLearn(const wxString& word, const wxString& native)
    {
        for (int id = 1; id <= 7; ++id)
            data->SetNativeToLearn(id, false);
        // The word is looked up first because a translation is searched for within its word. With
        // every other entry switched off, the next Start has one possible question.
        const int id = data->FindNative(data->FindWord(ToUtf8(word)), ToUtf8(native));
        data->SetNativeToLearn(id, true);
        return id;
    }

    // Owns the page as its child. A test that closes the frame itself must set this to null, or
    // TearDown would destroy it a second time.
    wxFrame* frame = nullptr;
    WordList* page = nullptr;
    // Word id to the path of its sound file, for comparison with the paths in ui.sounds.
    std::map<int, wxString> soundOf;
    // Kept across calls, since two choices in a row must not merge into a double click.
    std::chrono::steady_clock::time_point lastChoice;
};

} // namespace

// Looks at the page before any Start, so the labels are the placeholders, such as "Word" without
// numbers.
TEST_F(WordListPage, ControlsLabelsAndFonts)
{
    // Runs the event loop for at least 100 ms, so that pending layout and painting are done before
    // sizes are measured.
    for (int i = 0; i < 20; ++i) {
        wxMilliSleep(5);
        wxTheApp->Yield(true);
    }
    // What the learner reads on the fresh page, each control whole; a button's
    // '&' marks the letter Alt presses it with, given to one of each pair.
    const LabelRow rows[] = {
        {"ID_STATICTEXT6", "Previous word", false}, {"ID_STATICTEXT7", "Previous answer", false},
        {"ID_STATICTEXT1", "Word", true},           {"ID_STATICTEXT4", "Answer", true},
        {"ID_STATICTEXT2", "Translation", true},    {"ID_STATICTEXT3", "Expressions", true},
        {"ID_STATICTEXT8", "Next word", false},     {"ID_BUTTON4", "Kno&wn", false},
        {"ID_BUTTON5", "&Next", false},             {"ID_BUTTON6", "&Answer", false},
        {"ID_BUTTON1", "Known", false},             {"ID_BUTTON2", "Next", false},
        {"ID_BUTTON3", "Answer", false},
    };
    std::vector<wxWindow*> shown = ExpectLabels(page, rows);
    // No box takes typing; each list takes one choice.
    for (const char* name : {"ID_TEXTCTRL1", "ID_TEXTCTRL2", "ID_TEXTCTRL3", "ID_TEXTCTRL4", "ID_TEXTCTRL5"}) {
        EXPECT_FALSE(Box(name)->IsEditable()) << name;
        shown.push_back(Box(name));
    }
    for (wxListBox* list : {Choices(), Expressions()}) {
        EXPECT_FALSE(list->HasMultipleSelection());
        shown.push_back(list);
    }
    ExpectShownInFull(page, shown);
    EXPECT_GE(Choices()->GetSize().GetHeight(), 150);

    // The buttons flank the choices, the expressions list takes the height left.
    const wxRect choices = Choices()->GetRect();
    EXPECT_LT(Find<wxButton>("ID_BUTTON4")->GetRect().GetRight(), choices.GetLeft());
    EXPECT_GT(Find<wxButton>("ID_BUTTON1")->GetRect().GetLeft(), choices.GetRight());
    EXPECT_LT(Find<wxButton>("ID_BUTTON5")->GetRect().GetTop(), Find<wxButton>("ID_BUTTON6")->GetRect().GetTop());
    // The frame grows by 100 pixels in height, and Layout is called directly so that the new sizes
    // hold without waiting for a size event.
    const int before = Expressions()->GetSize().GetHeight();
    frame->SetClientSize(FirstStartPageSize() + wxSize(0, 100));
    frame->Layout();
    EXPECT_GT(Expressions()->GetSize().GetHeight(), before);
}

// Three more words make nine words and ten translations, enough to fill eight rows in either mode;
// the six words of the fixture could not do so in mode 1.
TEST_F(WordListPage, AllEightAnswersShow)
{
    for (const char* word : {"eins", "zwei", "drei"})
        Native(Word(word), wxString("n-") + word);
    for (int mode : {0, 1}) {
        page->Start(mode);
        ASSERT_EQ(Choices()->GetCount(), 8u);
        wxTheApp->Yield(true);
        EXPECT_GE(Choices()->GetCountPerPage(), 8) << "mode " << mode;
        EXPECT_EQ(Choices()->GetTopItem(), 0);
    }
}

// Two pages over one course take turns moving the shared cursor. An answer must go to the entry
// its own page asked, not to the one the cursor points at by then.
TEST_F(WordListPage, EachPageBooksOnTheEntryItAsked)
{
    // The second page draws from the same shared order and moves its cursor.
    auto* other = new WordList(frame, wxID_ANY);
    // As another page of the notebook, it is not shown with this one.
    other->Hide();
    page->Start(0);
    const int asked = data->GetCurrentNative();
    // From here the cursor belongs to the other page, which is why the asked entry was read
    // before.
    other->Start(1);
    ASSERT_NE(data->GetCurrentNative(), -1);

    Choose(IndexNot(asked));
    EXPECT_EQ(Entry(asked).wrong, 1);
    EXPECT_EQ(TotalBookings(), 1);
    // Known takes the entry off the learning list after it was booked wrong; the loop below checks
    // that the other six stay on it.
    Click("ID_BUTTON1");
    EXPECT_FALSE(data->IsNativeToLearn(asked));
    for (int id = 1; id <= 7; ++id)
        EXPECT_EQ(data->IsNativeToLearn(id), id != asked) << id;
    // The page shown goes on with the entry it left in its previous boxes.
    const int word = data->GetNativeWordId(asked);
    EXPECT_EQ(Box("ID_TEXTCTRL3")->GetValue(), FromUtf8(data->GetWordText(word)) + data->GetSpelling(word, 4));

    // In mode 1 the Answer command books on the native text asked.
    page->Start(1);
    const int entry = data->GetCurrentNative();
    other->Start(0);
    Click("ID_BUTTON3");
    EXPECT_EQ(Entry(entry).wrong, 1);
    // One booking from each round: the wrong choice in mode 0 and the Answer command in mode 1.
    EXPECT_EQ(TotalBookings(), 2);
}

// Walks through all seven questions without answering. The total of 7 with no entry asked twice
// proves that each one comes up exactly once.
TEST_F(WordListPage, APassThroughEveryEntryToLearn)
{
    page->Start(0);
    EXPECT_EQ(Counter(), "Word 1 / 7");
    EXPECT_EQ(Box("ID_TEXTCTRL3")->GetValue(), "");
    EXPECT_EQ(Box("ID_TEXTCTRL4")->GetValue(), "");
    EXPECT_EQ(Answer(), "");

    std::set<int> asked;
    for (int question = 1; question <= 7; ++question) {
        const int entry = data->GetCurrentNative();
        const int word = data->GetNativeWordId(entry);
        EXPECT_TRUE(asked.insert(entry).second) << "asked twice";
        EXPECT_EQ(Counter(), wxString::Format("Word %d / 7", question));
        EXPECT_EQ(Question(), FromUtf8(data->GetWordText(word)) + data->GetSpelling(word, 4));
        EXPECT_EQ(ui.sounds.back(), soundOf[word]) << "mode 0 pronounces each new question";
        EXPECT_NE(IndexOf(entry), -1);
        EXPECT_LE(Choices()->GetCount(), 8u);
        // Read before the click, which replaces it; it is compared afterwards with the question
        // that really came.
        const wxString nextWord = Box("ID_TEXTCTRL5")->GetValue();

        // Odd questions use one Next button and even ones the other, so both are shown to step.
        Click(question % 2 ? "ID_BUTTON2" : "ID_BUTTON5");
        // Next does not move on from question 7, so the checks below for a new question would not
        // hold.
        if (question == 7)
            break;
        EXPECT_EQ(Box("ID_TEXTCTRL3")->GetValue(), FromUtf8(data->GetWordText(word)) + data->GetSpelling(word, 4));
        EXPECT_EQ(Box("ID_TEXTCTRL4")->GetValue(), FromUtf8(data->GetNativeText(entry)));
        EXPECT_EQ(nextWord, FromUtf8(data->GetWordText(data->GetNativeWordId(data->GetCurrentNative()))));
    }
    // After the last question Next changes nothing.
    EXPECT_EQ(Box("ID_TEXTCTRL5")->GetValue(), "");
    EXPECT_EQ(Counter(), "Word 7 / 7");
    const wxString last = Question();
    const unsigned choices = Choices()->GetCount();
    const size_t sounds = ui.sounds.size();
    Click("ID_BUTTON2");
    EXPECT_EQ(Question(), last);
    EXPECT_EQ(Choices()->GetCount(), choices);
    EXPECT_EQ(ui.sounds.size(), sounds);
    EXPECT_EQ(TotalBookings(), 0) << "questions left unanswered are not booked";

    // The last question still takes an answer, and Known marks its entry.
    const int lastEntry = data->GetCurrentNative();
    Choose(IndexOf(lastEntry));
    EXPECT_EQ(Entry(lastEntry).right, 1);
    Click("ID_BUTTON1");
    EXPECT_FALSE(data->IsNativeToLearn(lastEntry));
    EXPECT_EQ(Question(), last);
}

TEST_F(WordListPage, WrongThenRightBooksOneWrong)
{
    // Expression ids that differ from every word id, so that a row carrying
    // the word's id is seen.
    for (int word = 1; word <= 6; ++word) {
        LinkPosition e;
        ASSERT_TRUE(data->NextExpressionOf(e, word));
        // Both texts are copied before the expression is removed, since they are needed to add it
        // again under a new id.
        const wxString text = FromUtf8(data->GetExpressionText(e.Id()));
        const wxString translation = FromUtf8(data->GetExpressionTranslation(e.Id()));
        ASSERT_TRUE(data->RemoveExpression(e.Id()));
        data->AddExpression(word, ToUtf8(text), ToUtf8(translation));
    }
    page->Start(0);
    const int asked = data->GetCurrentNative();
    const int word = data->GetNativeWordId(asked);
    const int wrong = IndexNot(asked);
    ASSERT_NE(wrong, -1);
    // The wrong row's word is fetched now, while its index is known to fit the list.
    const int wrongWord = data->GetNativeWordId(IdAt(wrong));
    // Drops the sound that Start played for the question, leaving just the two choices to compare
    // at the end.
    ui.sounds.clear();

    Choose(wrong);
    EXPECT_EQ(Box("ID_TEXTCTRL1")->GetForegroundColour(), wxColour(255, 0, 0));
    EXPECT_EQ(Answer(), FromUtf8(data->GetWordText(wrongWord)) + data->GetSpelling(wrongWord, 4) + " - " +
                            data->GetNativesText(wrongWord));
    EXPECT_EQ(Expressions()->GetCount(), 0u);
    Choose(IndexOf(asked));
    EXPECT_EQ(Box("ID_TEXTCTRL1")->GetForegroundColour(), wxColour(0, 136, 0));
    ASSERT_EQ(Expressions()->GetCount(), 1u);
    // For haus the translations read "house; home", and cutting at the semicolon leaves "house",
    // the one used in the expression. A text without a semicolon stays whole.
    EXPECT_EQ(Expressions()->GetString(0), "ein " + FromUtf8(data->GetWordText(word)) + " - a " + data->GetNativesText(word).BeforeFirst(';'));
    LinkPosition expression;
    ASSERT_TRUE(data->NextExpressionOf(expression, word));
    ASSERT_NE(expression.Id(), word);
    EXPECT_EQ(static_cast<int>(reinterpret_cast<intptr_t>(Expressions()->GetClientData(0))), expression.Id());

    // The first answer decides: the right choice made afterwards shows its expressions but leaves
    // the counts as they were.
    EXPECT_EQ(Entry(asked).wrong, 1);
    EXPECT_EQ(Entry(asked).right, 0);
    EXPECT_EQ(TotalBookings(), 1);
    EXPECT_EQ(ui.sounds, (std::vector<wxString>{soundOf[wrongWord], soundOf[word]}));
}

TEST_F(WordListPage, AnswerBooksOnlyAnUnansweredQuestion)
{
    enum Before { Nothing, Right, Wrong };
    struct Case
    {
        Before before;
        int right;
        int wrong;
    };
    // Answer on an open question counts as wrong. After a right or a wrong choice the question is
    // settled and the count stays as that choice left it.
    for (const Case& c : {Case{Nothing, 0, 1}, Case{Right, 1, 0}, Case{Wrong, 0, 1}}) {
        // The counts carry over from case to case, so they go back to zero for the total of 1 to
        // hold each time.
        for (int id = 1; id <= 7; ++id) {
            data->SetRight(id, 0, false);
            data->SetWrong(id, 0, false);
        }
        page->Start(0);
        const int asked = data->GetCurrentNative();
        if (c.before == Right)
            Choose(IndexOf(asked));
        if (c.before == Wrong)
            Choose(IndexNot(asked));
        Click(c.before == Right ? "ID_BUTTON6" : "ID_BUTTON3");
        Click("ID_BUTTON3"); // a second Answer books nothing more
        EXPECT_EQ(Entry(asked).right, c.right) << c.before;
        EXPECT_EQ(Entry(asked).wrong, c.wrong) << c.before;
        EXPECT_EQ(TotalBookings(), 1) << c.before;
        EXPECT_EQ(Choices()->GetSelection(), IndexOf(asked));
        // Black marks an answer that was shown on request, even after a choice that had turned the
        // box green or red.
        EXPECT_EQ(Box("ID_TEXTCTRL1")->GetForegroundColour(), wxColour(0, 0, 0));
        const int word = data->GetNativeWordId(asked);
        EXPECT_EQ(Answer(), FromUtf8(data->GetWordText(word)) + data->GetSpelling(word, 4) + " - " + data->GetNativesText(word));
        EXPECT_EQ(Expressions()->GetCount(), 1u);
    }
}

// In mode 1 the previous boxes swap contents: the translation stands as the question and the
// foreign word with its spelling as the answer.
TEST_F(WordListPage, KnownMarksTheEntryWithoutBooking)
{
    page->Start(1);
    const int asked = data->GetCurrentNative();
    Click("ID_BUTTON4");
    EXPECT_FALSE(data->IsNativeToLearn(asked));
    EXPECT_EQ(TotalBookings(), 0);
    // The running pass keeps its total of 7; the next Start draws anew and counts 6.
    EXPECT_EQ(Counter(), "Word 2 / 7");
    EXPECT_EQ(Box("ID_TEXTCTRL3")->GetValue(), FromUtf8(data->GetNativeText(asked)));
    const int word = data->GetNativeWordId(asked);
    EXPECT_EQ(Box("ID_TEXTCTRL4")->GetValue(), FromUtf8(data->GetWordText(word)) + data->GetSpelling(word, 5));

    page->Start(1);
    EXPECT_EQ(Counter(), "Word 1 / 6") << "a known entry is no longer drawn";
}

TEST_F(WordListPage, NatForAnswerTextsAndSounds)
{
    struct Case
    {
        const char* word;
        const char* native;
        int display;
        const char* answer;
    };
    // With nat_for at 1 the spelling comes before the translations, and with 0 it is left out.
    // Hund has no spelling, so even with 1 no empty brackets appear.
    const std::vector<Case> cases = {
        {"haus", "home", 1, "[haUs] house; home"},
        {"haus", "house", 0, "house; home"},
        {"hund", "dog", 1, "dog"},
    };
    for (const Case& c : cases) {
        // With one entry to learn the question is certain, while the choices still come from other
        // words too.
        const int entry = OnlyToLearn(c.word, c.native);
        const int word = data->FindWord(c.word);
        data->SetIntSetting('x', "nat_for", c.display, false);
        ui.sounds.clear();
        // The page opens from another one: the focus is not on the answers.
        SimulatedInput::Click(Box("ID_TEXTCTRL2"));
        page->Start(1);
        EXPECT_TRUE(ui.sounds.empty()) << "mode 1 pronounces only chosen words";
        EXPECT_EQ(Question(), c.native);
        EXPECT_EQ(Counter(), "Word 1 / 1");
        EXPECT_EQ(Box("ID_TEXTCTRL5")->GetValue(), "");
        // Another word with the asked text would be a second right answer.
        for (unsigned i = 0; i < Choices()->GetCount(); ++i)
            EXPECT_EQ(data->FindNative(IdAt(static_cast<int>(i)), c.native) != -1, IdAt(static_cast<int>(i)) == word);

        // Mode 1 rows carry word ids, so the row is found by the word and not by the entry.
        Choose(IndexOf(word));
        EXPECT_EQ(Answer(), c.answer);
        EXPECT_EQ(Box("ID_TEXTCTRL1")->GetForegroundColour(), wxColour(0, 136, 0));
        EXPECT_EQ(Entry(entry).right, 1);
        EXPECT_EQ(ui.sounds, std::vector<wxString>{soundOf[word]});
        data->SetRight(entry, 0, false);
    }
}

// A page started again with the focus already on its answers (a course
// switch or an import refreshes the page shown) chooses nothing either.
TEST_F(WordListPage, AStartWithTheFocusOnTheAnswersChoosesNothing)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        page->Start(mode);
        // The focus must already be on the answers, as the case under test is a Start that finds
        // it there.
        ASSERT_TRUE(SimulatedInput::WaitUntil([&] { return wxWindow::FindFocus() == Choices(); }));
        SimulatedInput::Settle(100);
        for (int start = 0; start < 3; ++start) {
            page->Start(mode);
            // Leaves time for late focus and selection events, which could otherwise choose a row
            // after the checks had passed.
            SimulatedInput::Settle(200);
            ASSERT_EQ(wxWindow::FindFocus(), Choices());
            EXPECT_EQ(Choices()->GetSelection(), wxNOT_FOUND);
            EXPECT_EQ(TotalBookings(), 0);
        }
        // Without a window manager the window takes the focus only when the
        // pointer comes in, after the page has started.
        const wxRect screen = frame->GetScreenRect();
        // Puts the pointer 20 pixels beyond the lower right corner, so that its later move onto
        // the page counts as coming in.
        SimulatedInput::MoveTo(wxPoint(screen.GetRight() + 20, screen.GetBottom() + 20));
        SimulatedInput::Settle(100);
        page->Start(mode);
        SimulatedInput::Settle(200);
        SimulatedInput::MoveTo(SimulatedInput::CentreOf(page));
        ASSERT_TRUE(SimulatedInput::WaitUntil([&] { return wxWindow::FindFocus() == Choices(); }));
        SimulatedInput::Settle(200);
        EXPECT_EQ(Choices()->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(TotalBookings(), 0);
        // The learner's first arrow key chooses the first answer.
        const int first = IdAt(0);
        wxUIActionSimulator().Char(WXK_DOWN);
        EXPECT_TRUE(SimulatedInput::WaitUntil([&] { return TotalBookings() == 1; }));
        EXPECT_EQ(Choices()->GetSelection(), 0);
        // The first row may be right or wrong, so both sides are compared as truth values: a right
        // first row must book right, and any other must not. As the total is 1, the booking is
        // then a wrong one.
        EXPECT_EQ(first == RightId(mode), Entry(data->GetCurrentNative()).right == 1);
        // The other mode begins with a check for no bookings, so this one's is cleared.
        for (int id = 1; id <= 7; ++id) {
            data->SetRight(id, 0, false);
            data->SetWrong(id, 0, false);
        }
    }
}

TEST_F(WordListPage, NothingToLearnLeavesAnEmptyPage)
{
    page->Start(0);
    // Answering and stepping on fills the boxes and lists first; finding them empty later then
    // shows that Start cleared them.
    Choose(IndexOf(data->GetCurrentNative()));
    ASSERT_NE(Question(), "");
    ASSERT_NE(Answer(), "");
    Click("ID_BUTTON2"); // fills the previous boxes

    // The course with no entry left to learn comes first, since Clear removes the entries that
    // this case needs.
    for (bool newCourse : {false, true}) {
        if (newCourse) {
            data->Clear();
        } else {
            for (int id = 1; id <= 7; ++id)
                data->SetNativeToLearn(id, false);
        }
        const int bookings = newCourse ? 0 : TotalBookings();
        page->Start(newCourse ? 1 : 0);
        for (const char* name : {"ID_TEXTCTRL1", "ID_TEXTCTRL2", "ID_TEXTCTRL3", "ID_TEXTCTRL4", "ID_TEXTCTRL5"})
            EXPECT_EQ(Box(name)->GetValue(), "") << name;
        EXPECT_EQ(Choices()->GetCount(), 0u);
        EXPECT_EQ(Expressions()->GetCount(), 0u);
        EXPECT_EQ(Counter(), "Word");
        for (const char* name : {"ID_BUTTON1", "ID_BUTTON2", "ID_BUTTON3", "ID_BUTTON4", "ID_BUTTON5", "ID_BUTTON6"})
            Click(name);
        EXPECT_EQ(Question(), "");
        EXPECT_EQ(Answer(), "");
        // After Clear the entries are gone, so the counts are compared just for the course that
        // still has them.
        if (!newCourse) {
            EXPECT_EQ(TotalBookings(), bookings);
        }
    }
}

TEST_F(WordListPage, FirstAnswerOnlyReachesTheSavedCourse)
{
    const int entry = OnlyToLearn("katze", "cat");
    page->Start(0);
    ASSERT_EQ(data->GetCurrentNative(), entry);
    Choose(IndexOf(entry));
    Choose(IndexNot(entry));
    // Forces the frame to close, and ProcessIdle deletes it with its page. The booking must
    // therefore already be in the data when the course is saved.
    frame->Close(true);
    frame = nullptr;
    wxTheApp->ProcessIdle();

    EXPECT_EQ(Entry(entry).right, 1);
    EXPECT_EQ(Entry(entry).wrong, 0);
    ASSERT_TRUE(data->SaveCourse());
    const wxString path = data->GetDictFolder() + data->GetSetting('d', "file") + ".tml";

    wxFFileInputStream file(path);
    wxZipInputStream zip(file);
    // The saved course is a zip archive, and its first entry holds the text to search.
    std::unique_ptr<wxZipEntry> first(zip.GetNextEntry());
    ASSERT_TRUE(first);
    std::string text;
    char buffer[4096];
    // Reads up to 4096 bytes a turn and appends just the bytes that arrived, so a short last block
    // brings no leftovers from the one before. A read of nothing ends the loop.
    while (zip.Read(buffer, sizeof buffer).LastRead() > 0)
        text.append(buffer, zip.LastRead());
    // Under the translation come the flag for still to learn, the right count and the wrong count.
    // Cat has 1, 1, 0 although a wrong choice followed; tree was switched off and never asked,
    // hence three zeros.
    EXPECT_NE(text.find("Ncat\nl1\nr1\nw0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Ntree\nl0\nr0\nw0\n"), std::string::npos) << text;
}
