// The Dictionary page's word list on a course longer than the screen, in the
// main window: the learner scrolls, clicks and keys through every word.
#include "dictionary/WordRowList.h"
#include "tests/gui/MainFrameFixture.h"
#include "tests/gui/DialogQuestions.h"
#include "tests/gui/TextAnswer.h"

#include <wx/listbox.h>
#include <wx/uiaction.h>

#include <cstdint>
#include <functional>

namespace {

// The tests use kWords / 2 as the mark for a list scrolled far down: a top row above 1500 cannot
// be on the first screen.
const int kWords = 3000;
// Counted from 0 in the notebook; the Groups page is the one before it, at 7.
const size_t kDictionaryPage = 8;

wxString WordText(int i)
{
    // The four digits make text order equal number order: "word0999" stands before "word1000",
    // while an unpadded "word999" would stand after it. This holds up to 9999 and lets the tests
    // take row i for word i.
    return wxString::Format("word%04d", i);
}

// Word i has the single translation native i, so until a test changes the course, the row number
// alone tells which word and translation must be shown. The three pointers are looked up once in
// SetUp and used across all later tab changes.
class WordEditWordList : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        // The course is filled before Build, so the words are there when the page is first
        // visited. An ASSERT that fails in SetUp also keeps the test body from running.
        for (int i = 0; i < kWords; ++i) {
            int id = -1;
            ASSERT_TRUE(theData->AddWord(ToUtf8(WordText(i)), id));
            ASSERT_TRUE(theData->AddNative(id, ToUtf8(wxString::Format("native%04d", i))));
        }
        Build();
        ShowWindow();
        ASSERT_TRUE(TabClick::Click(Notebook(), kDictionaryPage));
        page = Notebook()->GetPage(kDictionaryPage);
        // The cast gives null both for a missing window and for one of another type; the asserts
        // below stop the test before either pointer is used.
        words = dynamic_cast<WordRowList*>(page->FindWindow("ID_LISTBOX1"));
        translations = dynamic_cast<wxListBox*>(page->FindWindow("ID_LISTBOX2"));
        ASSERT_NE(words, nullptr);
        ASSERT_NE(translations, nullptr);
        TabClick::Settle(100);
    }

    wxString Selected() const
    {
        // The search starts at -1, before row 0, so a selected first row is found too; a negative
        // result means that no row is selected.
        const long row = words->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        return row < 0 ? wxString("<none>") : words->GetItemText(row);
    }
    wxString Translation() const { return translations->GetCount() > 0 ? translations->GetString(0) : wxString(); }

    // Clicks the list at a point of its client area; returns the row the
    // list itself places under that point.
    long ClickRow(const wxPoint& point)
    {
        int flags = 0;
        // Blank space below the rows gives a negative row. Nothing is clicked then, and the caller
        // gets -1, which its check for a row above 0 rejects.
        const long row = words->HitTest(point, flags);
        wxRect rect;
        if (row < 0 || !words->GetItemRect(row, rect))
            return -1;
        // In the middle of the row, away from its edges.
        TabClick::ClickAt(words, wxPoint(point.x, rect.y + rect.height / 2));
        // This is the row found before the click, not proof of a selection; callers wait for
        // GetSelection to reach it.
        return row;
    }

    // The key goes to whatever window has the keyboard focus, so a test clicks a row first to give
    // it to the list.
    void PressKey(int key)
    {
        wxUIActionSimulator simulator;
        simulator.Char(key);
        TabClick::Settle(100);
    }

    wxWindow* page = nullptr;
    WordRowList* words = nullptr;
    wxListBox* translations = nullptr;
};

} // namespace

TEST_F(WordEditWordList, ListsEveryWord)
{
    ASSERT_EQ(words->GetItemCount(), kWords);
    for (int i = 0; i < kWords; ++i)
        ASSERT_EQ(words->GetItemText(i), WordText(i)) << i;
    EXPECT_EQ(Selected(), WordText(0));
    // A visit after a change elsewhere shows the course as it now stands.
    ASSERT_TRUE(TabClick::Click(Notebook(), 0));
    // "aaa" sorts before "word0000", so word 1 moves from row 1 to row 0, word 0 moves down to row
    // 1, and from row 2 on the numbers match again. The word keeps its translation through the
    // renaming.
    ASSERT_TRUE(theData->RenameWord(ToUtf8(WordText(1)), "aaa"));
    ASSERT_TRUE(TabClick::Click(Notebook(), kDictionaryPage));
    ASSERT_EQ(words->GetItemCount(), kWords);
    EXPECT_EQ(words->GetItemText(0), "aaa");
    EXPECT_EQ(words->GetItemText(1), WordText(0));
    EXPECT_EQ(words->GetItemText(2), WordText(2));
    EXPECT_EQ(Selected(), "aaa");
    EXPECT_EQ(Translation(), "native0001");
}

TEST_F(WordEditWordList, EachVisitShowsTheWordsAsTheCourseHoldsThem)
{
    // A word added on the page stands last until the next visit.
    wxWindow* add = page->FindWindow("ID_BUTTON1");
    ASSERT_NE(add, nullptr);
    DialogQuestions questions(ui);
    SetUserInterface(&questions);
    wxTEST_DIALOG(TabClick::ClickAt(add, wxPoint(add->GetSize().x / 2, add->GetSize().y / 2)),
                  TextAnswer(wxString("word0100a")));
    SetUserInterface(&ui);
    // By its text the word belongs between "word0100" and "word0101"; the last row shows that it
    // was appended, not sorted in.
    ASSERT_EQ(words->GetItemText(words->GetItemCount() - 1), "word0100a");
    EXPECT_EQ(Selected(), "word0100a");

    struct Step
    {
        const char* what;
        // An ASSERT that fails in here leaves only this function, so the loop below still goes on
        // to compare the list with the course.
        std::function<void()> change;
    };
    // The steps build on each other: each one changes the course that those before it left, so
    // their order matters.
    const std::vector<Step> steps = {
        {"nothing changed", [] {}},
        {"words added between others and at both ends",
         [] {
             for (const char* text : {"a", "word0500b", "word0500c", "word1500x", "zz"})
                 ASSERT_TRUE(theData->AddWord(text));
         }},
        {"words removed",
         [] {
             // A lone word, a run of three neighbours, and the first and last numbered words,
             // which now have "a" and "zz" outside them.
             for (int i : {0, 7, 8, 9, 1234, kWords - 1})
                 ASSERT_TRUE(theData->RemoveWord(theData->FindWord(ToUtf8(WordText(i)))));
         }},
        {"words renamed", [] {
             // One word moves far down and the other far up: "word2999z" lands just before "zz",
             // "word0001b" right after "word0001".
             ASSERT_TRUE(theData->RenameWord(ToUtf8(WordText(10)), "word2999z"));
             ASSERT_TRUE(theData->RenameWord(ToUtf8(WordText(2000)), "word0001b"));
         }},
        {"a word removed and added again",
         [] {
             // The texts are the same before and after this step, so only the row ids can give
             // away a row that was kept from before.
             ASSERT_TRUE(theData->RemoveWord(theData->FindWord(ToUtf8(WordText(300)))));
             ASSERT_TRUE(theData->AddWord(ToUtf8(WordText(300))));
         }},
        {"every word removed but one", [] {
             for (const ListItem& item : theData->CollectWordList(1)) {
                 // Word 42 is untouched by the earlier steps, so exactly one row is left.
                 if (item.text != WordText(42)) {
                     ASSERT_TRUE(theData->RemoveWord(item.id));
                 }
             }
         }},
        {"many words added", [] {
             // The list grows from one row to 3001. "word0042" lands between "word0041n" and
             // "word0042n", inside the new words.
             for (int i = 0; i < kWords; ++i)
                 ASSERT_TRUE(theData->AddWord(ToUtf8(WordText(i) + "n")));
         }},
    };
    // The Groups page lies next to the Dictionary page: no scrolling of the tabs.
    const size_t groupsPage = kDictionaryPage - 1;
    for (const Step& step : steps) {
        ASSERT_TRUE(TabClick::Click(Notebook(), groupsPage));
        // The change is made while another page is shown, so the list can only learn of it through
        // the visit that follows.
        step.change();
        ASSERT_TRUE(TabClick::Click(Notebook(), kDictionaryPage));
        const std::vector<ListItem> course = theData->CollectWordList(1);
        // The counts must agree first, or the loop below could ask for rows that the list does not
        // have.
        ASSERT_EQ(static_cast<size_t>(words->GetItemCount()), course.size()) << step.what;
        for (size_t i = 0; i < course.size(); ++i) {
            const long row = static_cast<long>(i);
            ASSERT_EQ(words->GetItemText(row), course[i].text) << step.what << ", row " << i;
            ASSERT_EQ(words->GetRowId(row), course[i].id) << step.what << ", row " << i;
        }
        // Every step leaves at least one word, so course[0] exists.
        EXPECT_EQ(Selected(), course[0].text) << step.what;
        EXPECT_TRUE(TabClick::WaitFor([&] { return words->GetTopItem() == 0; })) << step.what;
    }
}

TEST_F(WordEditWordList, EveryVisitShowsTheFirstWordAtTheTop)
{
    const wxSize size = words->GetClientSize();
    ClickRow(wxPoint(size.x / 3, size.y / 2));
    PressKey(WXK_END);
    // The list must really have left the top before the page is left; otherwise finding it at the
    // top afterwards would prove nothing.
    ASSERT_TRUE(TabClick::WaitFor([&] { return words->GetTopItem() > kWords / 2; }));
    ASSERT_TRUE(TabClick::Click(Notebook(), 0));
    ASSERT_TRUE(TabClick::Click(Notebook(), kDictionaryPage));
    EXPECT_EQ(Selected(), WordText(0));
    EXPECT_EQ(Translation(), "native0000");
    EXPECT_TRUE(TabClick::WaitFor([&] { return words->GetTopItem() == 0; }));
    EXPECT_EQ(words->GetItemCount(), kWords);
}

TEST_F(WordEditWordList, MouseAndKeysSelectAndShowTheWordUnderThem)
{
    const wxSize size = words->GetClientSize();
    const wxPoint middle(size.x / 3, size.y / 2);
    const long row = ClickRow(middle);
    // Row 0 is selected from the start, so only a click on a later row shows that the click
    // selected something.
    ASSERT_GT(row, 0);
    ASSERT_TRUE(TabClick::WaitFor([&] { return words->GetSelection() == row; }));
    EXPECT_EQ(Translation(), wxString::Format("native%04d", static_cast<int>(row)));

    PressKey(WXK_DOWN);
    EXPECT_EQ(words->GetSelection(), row + 1);
    EXPECT_EQ(Translation(), wxString::Format("native%04d", static_cast<int>(row) + 1));

    // The last row scrolls into view; a click there finds the word drawn there.
    PressKey(WXK_END);
    EXPECT_EQ(Selected(), WordText(kWords - 1));
    EXPECT_EQ(Translation(), wxString::Format("native%04d", kWords - 1));
    ASSERT_TRUE(TabClick::WaitFor([&] { return words->GetTopItem() > kWords / 2; }));
    // The same point on the screen as before, but after the scroll a row from the second half must
    // lie under it.
    const long late = ClickRow(middle);
    ASSERT_GT(late, kWords / 2);
    ASSERT_TRUE(TabClick::WaitFor([&] { return words->GetSelection() == late; }));
    EXPECT_EQ(Translation(), wxString::Format("native%04d", static_cast<int>(late)));

    PressKey(WXK_HOME);
    EXPECT_EQ(Selected(), WordText(0));
    EXPECT_TRUE(TabClick::WaitFor([&] { return words->GetTopItem() == 0; }));

    // Editing still reaches the selected word.
    wxTextCtrl* spelling = dynamic_cast<wxTextCtrl*>(page->FindWindow("ID_TEXTCTRL2"));
    ASSERT_NE(spelling, nullptr);
    // Not where the last click was: two clicks there make a double click.
    TabClick::Settle(wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC) + 50);
    const long chosen = ClickRow(wxPoint(size.x / 3, size.y / 3));
    ASSERT_GT(chosen, 0);
    ASSERT_TRUE(TabClick::WaitFor([&] { return words->GetSelection() == chosen; }));
    // The focus is set directly, so the keys typed next go to the spelling box and the list gets
    // no further click.
    spelling->SetFocus();
    TabClick::Settle();
    wxUIActionSimulator().Text("sp");
    TabClick::Settle(100);
    // The word is looked up by the text of the clicked row, so this fails if the spelling went to
    // a word selected earlier.
    EXPECT_EQ(theData->GetSpelling(theData->FindWord(ToUtf8(WordText(chosen))), 0), "sp");
}

TEST_F(WordEditWordList, EnterAndSpaceOnARowMarkItAsADoubleClickDoes)
{
    const wxSize size = words->GetClientSize();
    const long row = ClickRow(wxPoint(size.x / 3, size.y / 2));
    ASSERT_GT(row, 0);
    ASSERT_TRUE(TabClick::WaitFor([&] { return words->GetSelection() == row; }));
    wxWindow* inUse = page->FindWindow("ID_CHECKBOX1");
    ASSERT_NE(inUse, nullptr);
    const int id = theData->FindWord(ToUtf8(WordText(static_cast<int>(row))));
    // The starting state matters: Enter must turn the mark off and Space must turn it on again, so
    // each key is seen to make a change of its own.
    ASSERT_TRUE(theData->IsWordToLearn(id));
    PressKey(WXK_RETURN);
    EXPECT_FALSE(theData->IsWordToLearn(id));
    PressKey(WXK_SPACE);
    EXPECT_TRUE(theData->IsWordToLearn(id));
    // The row stays selected and the list keeps its words.
    EXPECT_EQ(Selected(), WordText(static_cast<int>(row)));
    EXPECT_EQ(words->GetItemCount(), kWords);
}
