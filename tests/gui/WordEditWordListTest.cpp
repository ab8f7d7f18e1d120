// The Dictionary page's word list on a course longer than the screen, in the
// main window: its rows have one height, so that the toolkit measures only
// those on screen, and the learner still scrolls, clicks and keys through
// every word.
#include "app/ListBoxFixedHeight.h"
#include "tests/gui/MainFrameFixture.h"
#include "tests/gui/TextAnswer.h"

#include <wx/checklst.h>
#include <wx/listbox.h>
#include <wx/uiaction.h>

#include <cstdint>
#include <functional>

extern "C" int gtk_tree_view_get_fixed_height_mode(struct _GtkTreeView* view);

namespace {

const int kWords = 3000;
const size_t kDictionaryPage = 8;

bool FixedHeight(wxListBox* list)
{
    return list->m_treeview != nullptr && gtk_tree_view_get_fixed_height_mode(list->m_treeview) != 0;
}

wxString WordText(int i)
{
    return wxString::Format("word%04d", i);
}

class WordEditWordList : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        for (int i = 0; i < kWords; ++i) {
            int id = -1;
            ASSERT_TRUE(theData->AddWord(WordText(i), id));
            ASSERT_TRUE(theData->AddNative(id, wxString::Format("native%04d", i)));
        }
        Build();
        ShowWindow();
        ASSERT_TRUE(TabClick::Click(Notebook(), kDictionaryPage));
        page = Notebook()->GetPage(kDictionaryPage);
        words = dynamic_cast<wxListBox*>(page->FindWindow("ID_LISTBOX1"));
        translations = dynamic_cast<wxListBox*>(page->FindWindow("ID_LISTBOX2"));
        ASSERT_NE(words, nullptr);
        ASSERT_NE(translations, nullptr);
        TabClick::Settle(100);
    }

    wxString Selected() const
    {
        const int row = words->GetSelection();
        return row == wxNOT_FOUND ? wxString("<none>") : words->GetString(static_cast<unsigned>(row));
    }
    wxString Translation() const { return translations->GetCount() > 0 ? translations->GetString(0) : wxString(); }

    // Clicks the list at a point of its client area; returns the row the
    // list itself places under that point.
    int ClickRow(const wxPoint& point)
    {
        // In the middle of the row: a pixel or two apart, the toolkit's hit
        // test and GTK's own may disagree at a row's edge.
        const int row = words->HitTest(point);
        int top = point.y;
        int bottom = point.y;
        while (top > 0 && words->HitTest(wxPoint(point.x, top - 1)) == row)
            --top;
        while (bottom + 1 < words->GetClientSize().y && words->HitTest(wxPoint(point.x, bottom + 1)) == row)
            ++bottom;
        TabClick::ClickAt(words, wxPoint(point.x, (top + bottom) / 2));
        return row;
    }

    void PressKey(int key)
    {
        wxUIActionSimulator simulator;
        simulator.Char(key);
        TabClick::Settle(100);
    }

    wxWindow* page = nullptr;
    wxListBox* words = nullptr;
    wxListBox* translations = nullptr;
};

} // namespace

TEST_F(WordEditWordList, RowsHaveOneHeightAndListEveryWord)
{
    EXPECT_TRUE(FixedHeight(words));
    ASSERT_EQ(words->GetCount(), static_cast<unsigned>(kWords));
    for (int i = 0; i < kWords; ++i)
        ASSERT_EQ(words->GetString(static_cast<unsigned>(i)), WordText(i)) << i;
    EXPECT_EQ(Selected(), WordText(0));
    // A visit after a change elsewhere shows the course as it now stands,
    // in rows of one height.
    ASSERT_TRUE(TabClick::Click(Notebook(), 0));
    ASSERT_TRUE(theData->RenameWord(WordText(1), "aaa"));
    ASSERT_TRUE(TabClick::Click(Notebook(), kDictionaryPage));
    EXPECT_TRUE(FixedHeight(words));
    ASSERT_EQ(words->GetCount(), static_cast<unsigned>(kWords));
    EXPECT_EQ(words->GetString(0), "aaa");
    EXPECT_EQ(words->GetString(1), WordText(0));
    EXPECT_EQ(words->GetString(2), WordText(2));
    EXPECT_EQ(Selected(), "aaa");
    EXPECT_EQ(Translation(), "native0001");
}

TEST_F(WordEditWordList, EachVisitShowsTheWordsAsTheCourseHoldsThem)
{
    // A word added on the page stands last until the next visit.
    wxWindow* add = page->FindWindow("ID_BUTTON1");
    ASSERT_NE(add, nullptr);
    wxTEST_DIALOG(TabClick::ClickAt(add, wxPoint(add->GetSize().x / 2, add->GetSize().y / 2)),
                  TextAnswer(wxString("word0100a")));
    ASSERT_EQ(words->GetString(words->GetCount() - 1), "word0100a");

    struct Step
    {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"nothing changed", [] {}},
        {"words added between others and at both ends",
         [] {
             for (const char* text : {"a", "word0500b", "word0500c", "word1500x", "zz"})
                 ASSERT_TRUE(theData->AddWord(text));
         }},
        {"words removed",
         [] {
             for (int i : {0, 7, 8, 9, 1234, kWords - 1})
                 ASSERT_TRUE(theData->RemoveWord(theData->FindWord(WordText(i))));
         }},
        {"words renamed", [] {
             ASSERT_TRUE(theData->RenameWord(WordText(10), "word2999z"));
             ASSERT_TRUE(theData->RenameWord(WordText(2000), "word0001b"));
         }},
        {"a word removed and added again",
         [] {
             ASSERT_TRUE(theData->RemoveWord(theData->FindWord(WordText(300))));
             ASSERT_TRUE(theData->AddWord(WordText(300)));
         }},
        {"every word removed but one", [] {
             for (const ListItem& item : theData->CollectWordList(1)) {
                 if (item.text != WordText(42)) {
                     ASSERT_TRUE(theData->RemoveWord(item.id));
                 }
             }
         }},
        {"many words added", [] {
             for (int i = 0; i < kWords; ++i)
                 ASSERT_TRUE(theData->AddWord(WordText(i) + "n"));
         }},
    };
    // The Groups page lies next to the Dictionary page: no scrolling of the tabs.
    const size_t groupsPage = kDictionaryPage - 1;
    for (const Step& step : steps) {
        ASSERT_TRUE(TabClick::Click(Notebook(), groupsPage));
        step.change();
        ASSERT_TRUE(TabClick::Click(Notebook(), kDictionaryPage));
        const std::vector<ListItem> course = theData->CollectWordList(1);
        ASSERT_EQ(words->GetCount(), course.size()) << step.what;
        for (size_t i = 0; i < course.size(); ++i) {
            ASSERT_EQ(words->GetString(static_cast<unsigned>(i)), course[i].text) << step.what << ", row " << i;
            ASSERT_EQ(reinterpret_cast<intptr_t>(words->GetClientData(static_cast<unsigned>(i))), course[i].id)
                << step.what << ", row " << i;
        }
        EXPECT_EQ(Selected(), course[0].text) << step.what;
        EXPECT_TRUE(TabClick::WaitFor([&] { return words->GetTopItem() == 0; })) << step.what;
    }
}

TEST_F(WordEditWordList, EveryVisitShowsTheFirstWordAtTheTop)
{
    const wxSize size = words->GetClientSize();
    ClickRow(wxPoint(size.x / 3, size.y / 2));
    PressKey(WXK_END);
    ASSERT_TRUE(TabClick::WaitFor([&] { return words->GetTopItem() > kWords / 2; }));
    ASSERT_TRUE(TabClick::Click(Notebook(), 0));
    ASSERT_TRUE(TabClick::Click(Notebook(), kDictionaryPage));
    EXPECT_EQ(Selected(), WordText(0));
    EXPECT_EQ(Translation(), "native0000");
    EXPECT_TRUE(TabClick::WaitFor([&] { return words->GetTopItem() == 0; }));
    EXPECT_EQ(words->GetCount(), static_cast<unsigned>(kWords));
}

TEST_F(WordEditWordList, MouseAndKeysSelectAndShowTheWordUnderThem)
{
    const wxSize size = words->GetClientSize();
    const wxPoint middle(size.x / 3, size.y / 2);
    const int row = ClickRow(middle);
    ASSERT_GT(row, 0);
    ASSERT_TRUE(TabClick::WaitFor([&] { return words->GetSelection() == row; }));
    EXPECT_EQ(Translation(), wxString::Format("native%04d", row));

    PressKey(WXK_DOWN);
    EXPECT_EQ(words->GetSelection(), row + 1);
    EXPECT_EQ(Translation(), wxString::Format("native%04d", row + 1));

    // The last row scrolls into view; a click there finds the word drawn there.
    PressKey(WXK_END);
    EXPECT_EQ(Selected(), WordText(kWords - 1));
    EXPECT_EQ(Translation(), wxString::Format("native%04d", kWords - 1));
    ASSERT_TRUE(TabClick::WaitFor([&] { return words->GetTopItem() > kWords / 2; }));
    const int late = ClickRow(middle);
    ASSERT_GT(late, kWords / 2);
    ASSERT_TRUE(TabClick::WaitFor([&] { return words->GetSelection() == late; }));
    EXPECT_EQ(Translation(), wxString::Format("native%04d", late));

    PressKey(WXK_HOME);
    EXPECT_EQ(Selected(), WordText(0));
    EXPECT_TRUE(TabClick::WaitFor([&] { return words->GetTopItem() == 0; }));

    // Editing still reaches the selected word.
    wxTextCtrl* spelling = dynamic_cast<wxTextCtrl*>(page->FindWindow("ID_TEXTCTRL2"));
    ASSERT_NE(spelling, nullptr);
    // Not where the last click was: two clicks there make a double click.
    TabClick::Settle(wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC) + 50);
    const int chosen = ClickRow(wxPoint(size.x / 3, size.y / 3));
    ASSERT_GT(chosen, 0);
    ASSERT_TRUE(TabClick::WaitFor([&] { return words->GetSelection() == chosen; }));
    spelling->SetFocus();
    TabClick::Settle();
    wxUIActionSimulator().Text("sp");
    TabClick::Settle(100);
    EXPECT_EQ(theData->GetSpelling(theData->FindWord(WordText(chosen)), 0), "sp");
}

TEST(ListBoxFixedHeight, AppliesOnlyToPlainListsOfOneColumn)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "lists");
    auto* plain = new wxListBox(frame, wxID_ANY);
    auto* scrolling = new wxListBox(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_HSCROLL);
    auto* marks = new wxCheckListBox(frame, wxID_ANY);
    SetListBoxFixedHeight(nullptr);
    for (wxListBox* list : {plain, scrolling, static_cast<wxListBox*>(marks)}) {
        SetListBoxFixedHeight(list);
        list->Append("row");
    }
    EXPECT_TRUE(FixedHeight(plain));
    // Rows wider than the list would lose their scroll bar; a check list's
    // mark column has no width of its own.
    EXPECT_FALSE(FixedHeight(scrolling));
    EXPECT_FALSE(FixedHeight(marks));
    marks->Check(0, true);
    EXPECT_TRUE(marks->IsChecked(0));
    frame->Destroy();
    wxTheApp->ProcessIdle();
}
