// The main window as a learner first meets it: its size, and its tabs
// clicked with the mouse.
#include "tests/gui/MainFrameFixture.h"

#include <wx/display.h>
#include <wx/listbox.h>
#include <wx/uiaction.h>

namespace {

class MainWindowTabs : public MainFrameFixture
{
protected:
    void Open()
    {
        Build();
        ShowWindow();
    }

    // Entries whose native text is text, to learn or known.
    int EntryWithText(const wxString& text) const
    {
        for (int id : theData->GetNativeOrder()) {
            if (FromUtf8(theData->GetNativeText(id)) == text)
                return id;
        }
        return -1;
    }

    bool ToLearn(int entry) const
    {
        NativeEntry native;
        return theData->GetNative(entry, native) && native.toLearn;
    }
};

} // namespace

TEST_F(MainWindowTabs, FirstWindowIsAtLeast600By600CentredAndNoPageGrowsIt)
{
    Open();
    EXPECT_GE(frame->GetSize().x, 600);
    EXPECT_GE(frame->GetSize().y, 600);
    const wxRect area = wxDisplay(wxDisplay::GetFromWindow(frame)).GetClientArea();
    const wxRect rect = frame->GetRect();
    EXPECT_NEAR(rect.x, area.x + (area.width - rect.width) / 2, 1);
    EXPECT_NEAR(rect.y, area.y + (area.height - rect.height) / 2, 1);
    // Every page fits in the room the notebook gives it.
    const wxSize room = Notebook()->GetPage(0)->GetSize();
    for (size_t i = 0; i < Notebook()->GetPageCount(); ++i) {
        const wxSize min = Notebook()->GetPage(i)->GetMinSize();
        EXPECT_LE(min.x, room.x) << Notebook()->GetPageText(i);
        EXPECT_LE(min.y, room.y) << Notebook()->GetPageText(i);
    }
    // The status bar is inside the window.
    EXPECT_LE(frame->GetStatusBar()->GetScreenRect().GetBottom(), rect.GetBottom());
    EXPECT_LE(rect.GetBottom(), area.GetBottom());
}

TEST_F(MainWindowTabs, EveryTabIsReachedAndSwitchedByAClick)
{
    Open();
    wxAuiNotebook* notebook = Notebook();
    for (size_t index : {1, 2, 3, 4, 5, 6, 7, 8, 0, 8, 3}) {
        SCOPED_TRACE(notebook->GetPageText(index).utf8_string());
        EXPECT_TRUE(TabClick::Click(notebook, index));
        EXPECT_EQ(notebook->GetSelection(), int(index));
        EXPECT_TRUE(notebook->GetPage(index)->IsShownOnScreen());
    }
}

TEST_F(MainWindowTabs, AMultipleChoicePageBooksOnTheEntryItAsked)
{
    for (const char* word : {"eins", "zwei", "drei", "vier", "fuenf", "sechs", "sieben", "acht", "neun"}) {
        int id = -1;
        ASSERT_TRUE(theData->AddWord(word, id));
        ASSERT_TRUE(theData->AddNative(id, ToUtf8(wxString("n-") + word)));
    }
    Open();
    wxAuiNotebook* notebook = Notebook();
    ASSERT_TRUE(TabClick::Click(notebook, 3));
    ASSERT_TRUE(TabClick::Click(notebook, 4));
    ASSERT_EQ(notebook->GetSelection(), 4);

    // The page shown answers its own question, whatever the other page drew.
    wxWindow* page = notebook->GetPage(4);
    const wxString asked = dynamic_cast<wxTextCtrl*>(page->FindWindow("ID_TEXTCTRL2"))->GetValue();
    const int entry = EntryWithText(asked);
    ASSERT_NE(entry, -1) << asked.utf8_string();
    wxButton* known = dynamic_cast<wxButton*>(page->FindWindow("ID_BUTTON1"));
    ASSERT_NE(known, nullptr);
    wxUIActionSimulator simulator;
    simulator.MouseMove(known->GetScreenRect().GetPosition() + wxPoint(5, 5));
    TabClick::Settle();
    simulator.MouseClick();
    ASSERT_TRUE(TabClick::WaitFor([&] { return !ToLearn(entry); }));
    int knownCount = 0;
    for (int id : theData->GetNativeOrder())
        knownCount += ToLearn(id) ? 0 : 1;
    EXPECT_EQ(knownCount, 1);
}

TEST_F(MainWindowTabs, NotificationsOfAnotherNotebookActivateNothing)
{
    WriteHints("one\ntwo\nthree\nfour\n");
    Open();
    ASSERT_TRUE(TabClick::Click(Notebook(), 6));
    const wxString hint = HintText();
    // A click on a game's tab sends the games notebook's notification up
    // through the main one.
    wxAuiNotebook* games = GamesNotebook();
    ASSERT_NE(games, nullptr);
    ASSERT_GT(games->GetPageCount(), 3u);
    const size_t other = games->GetSelection() == 2 ? 3 : 2;
    ASSERT_TRUE(TabClick::Click(games, other));
    TabClick::Settle(100);
    EXPECT_EQ(HintText(), hint);
    EXPECT_EQ(Notebook()->GetSelection(), 6);
}
