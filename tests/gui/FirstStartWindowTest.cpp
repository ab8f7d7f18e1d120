// The main window at the program's first start: sized so that every learning
// page shows whole without scrolling, within the screen; a stored size is
// used as it stands.
#include "tests/gui/FirstStartSize.h"
#include "tests/gui/MainFrameFixture.h"
#include "tests/gui/PlaceOnScreen.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/listbox.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>

#include <string>

namespace {

class FirstStartWindow : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        // Enough entries for all eight answers of a multiple-choice page.
        for (const char* word : {"eins", "zwei", "drei", "vier", "fuenf", "sechs", "sieben", "acht", "neun", "zehn"}) {
            int id = -1;
            ASSERT_TRUE(theData->AddWord(word, id));
            ASSERT_TRUE(theData->AddNative(id, ToUtf8(wxString("n-") + word)));
            theData->AddExpression(id, ToUtf8(wxString("ein ") + word), ToUtf8(wxString("a n-") + word));
        }
    }

    void Open()
    {
        Build();
        ShowWindow();
    }

    wxRect WorkArea() const { return wxDisplay(wxDisplay::GetFromWindow(frame)).GetClientArea(); }

    // Every control shown on the page lies inside the page's visible client
    // area; a notebook inside counts with its current page only.
    static void ExpectAllInside(wxWindow* page, wxWindow* window, std::string& outside)
    {
        const wxRect visible(page->ClientToScreen(wxPoint(0, 0)), page->GetClientSize());
        for (wxWindow* child : window->GetChildren()) {
            if (!child->IsShown() || child->IsTopLevel())
                continue;
            const wxRect rect = child->GetScreenRect();
            if (!visible.Contains(rect)) {
                outside += " " + child->GetName().utf8_string() + "(" + child->GetClassInfo()->GetClassName() +
                           ")";
            }
            ExpectAllInside(page, child, outside);
        }
    }

    static void ExpectWhole(wxWindow* page)
    {
        if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(page)) {
            EXPECT_EQ(scrolled->GetViewStart(), wxPoint(0, 0));
            EXPECT_LE(scrolled->GetVirtualSize().x, scrolled->GetClientSize().x);
            EXPECT_LE(scrolled->GetVirtualSize().y, scrolled->GetClientSize().y);
        }
        std::string outside;
        ExpectAllInside(page, page, outside);
        EXPECT_EQ(outside, "") << "outside the page";
    }

};

} // namespace

TEST_F(FirstStartWindow, EveryLearningPageShowsWholeWithinTheScreen)
{
    Open();
    const wxRect rect = frame->GetRect();
    const wxRect area = WorkArea();
    EXPECT_GE(rect.width, 600);
    EXPECT_GE(rect.height, 600);
    EXPECT_TRUE(area.Contains(rect)) << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
    EXPECT_NEAR(rect.x, area.x + (area.width - rect.width) / 2, 1);
    EXPECT_NEAR(rect.y, area.y + (area.height - rect.height) / 2, 1);
    // Measured whole before the learner has seen a page: a window closed now
    // stores a size that shows every page.
    EXPECT_EQ(Notebook()->GetPage(0)->GetSize(), FirstStartPageSize());

    wxAuiNotebook* notebook = Notebook();
    for (size_t index : {1, 2, 3, 4, 5, 0}) {
        SCOPED_TRACE(notebook->GetPageText(index).utf8_string());
        wxWindow* page = notebook->GetPage(index);
        ASSERT_TRUE(TabClick::Click(notebook, index));
        TabClick::Settle(100);
        ExpectWhole(page);
        if (index == 3 || index == 4) {
            auto* answers = dynamic_cast<wxListBox*>(page->FindWindow("ID_LISTBOX2"));
            ASSERT_NE(answers, nullptr);
            EXPECT_EQ(answers->GetCount(), 8u);
            EXPECT_GE(answers->GetCountPerPage(), 8);
            EXPECT_EQ(answers->GetTopItem(), 0);
        }
    }
    // The rows that a 600 by 600 window cut off the Progress page.
    wxWindow* progress = notebook->GetPage(0);
    for (const wxString label : {"Known native words", "Time", "Session"}) {
        int found = 0;
        for (wxWindow* child : progress->GetChildren()) {
            if (child->GetLabel() != label)
                continue;
            ++found;
            EXPECT_LE(child->GetRect().GetBottom(), progress->GetClientSize().y) << label;
        }
        EXPECT_GE(found, 1) << label;
    }

    ASSERT_TRUE(TabClick::Click(notebook, 6));
    wxAuiNotebook* games = GamesNotebook();
    ASSERT_NE(games, nullptr);
    for (size_t index : {1, 2, 3, 4, 0}) {
        SCOPED_TRACE(games->GetPageText(index).utf8_string());
        ASSERT_TRUE(TabClick::Click(games, index));
        TabClick::Settle(100);
        ExpectWhole(notebook->GetPage(6));
    }
    // No page seen since made the window grow.
    EXPECT_EQ(Notebook()->GetPage(0)->GetSize(), FirstStartPageSize());
}

TEST_F(FirstStartWindow, AStoredSizeIsUsedAsItStands)
{
    Open();
    const wxSize first = frame->GetSize();
    const struct
    {
        int width, height;
    } cases[] = {{600, 600}, {640, 480}, {first.x + 100, first.y + 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        theData->SetIntSetting('w', "width", c.width, true);
        theData->SetIntSetting('w', "height", c.height, true);
        Rebuild();
        EXPECT_EQ(frame->GetSize(), wxSize(c.width, c.height));
    }
}

TEST_F(FirstStartWindow, EveryTabCaptionShowsWhereTheScreenIsWideEnough)
{
    Open();
    wxAuiNotebook* notebook = Notebook();
    wxAuiTabCtrl* tabs = notebook->GetActiveTabCtrl();
    wxPoint button;
    EXPECT_FALSE(TabClick::ButtonPoint(notebook, wxAUI_BUTTON_RIGHT, button)) << "no scroll buttons";
    EXPECT_FALSE(TabClick::ButtonPoint(notebook, wxAUI_BUTTON_LEFT, button)) << "no scroll buttons";
    for (size_t index = 0; index < notebook->GetPageCount(); ++index) {
        wxRect rect;
        ASSERT_TRUE(TabClick::TabRect(notebook, index, rect)) << notebook->GetPageText(index);
        EXPECT_LE(rect.GetRight(), tabs->GetClientSize().x) << notebook->GetPageText(index);
    }
    EXPECT_TRUE(WorkArea().Contains(frame->GetRect()));
    // The current tab may be drawn wider: with the last one current all still show.
    ASSERT_TRUE(TabClick::Click(notebook, 8));
    EXPECT_EQ(tabs->GetTabOffset(), 0u);
    EXPECT_FALSE(TabClick::ButtonPoint(notebook, wxAUI_BUTTON_RIGHT, button));

    // A window narrower than the tabs keeps its scroll buttons, which reach every page.
    theData->SetIntSetting('w', "width", 600, true);
    theData->SetIntSetting('w', "height", 600, true);
    Rebuild();
    ShowWindow();
    EXPECT_TRUE(TabClick::ButtonPoint(Notebook(), wxAUI_BUTTON_RIGHT, button));
    EXPECT_TRUE(TabClick::Click(Notebook(), 8));
}

// The size comes from the pages themselves when the window is shown, not
// from frames waited for: it is final at once and the same for every window.
TEST_F(FirstStartWindow, TheFirstSizeIsFinalWhenTheWindowIsShown)
{
    Build();
    frame->Show();
    const wxSize atShow = frame->GetSize();
    ShowWindow();
    wxAuiNotebook* notebook = Notebook();
    for (size_t index : {1, 2, 3, 4, 5, 6, 7, 8, 0})
        ASSERT_TRUE(TabClick::Click(notebook, index));
    ASSERT_TRUE(TabClick::Click(notebook, 6));
    for (size_t index : {1, 2, 3, 4, 0})
        ASSERT_TRUE(TabClick::Click(GamesNotebook(), index));
    EXPECT_EQ(frame->GetSize(), atShow);

    Rebuild();
    frame->Show();
    EXPECT_EQ(frame->GetSize(), atShow);
}

TEST_F(FirstStartWindow, TheStoredPositionIsUsedAndKept)
{
    const struct
    {
        int width, height; // -1: not stored, a first window's size
    } cases[] = {{700, 650}, {-1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        theData->SetIntSetting('w', "left", 21, true);
        theData->SetIntSetting('w', "top", 40, true);
        if (c.width > 0) {
            theData->SetIntSetting('w', "width", c.width, true);
            theData->SetIntSetting('w', "height", c.height, true);
        }
        Open();
        // Where the server put it: the corner of the manager's frame, or
        // without one the menu bar's, the window's own top left.
        EXPECT_EQ(PlaceOnScreen(frame).GetPosition(), wxPoint(21, 40));
        const wxSize size = PlaceOnScreen(frame).GetSize();
        if (c.width > 0) {
            EXPECT_EQ(size, wxSize(c.width, c.height));
        }

        // Closed and started again, it comes back where and as it was.
        ASSERT_TRUE(frame->Close());
        wxTheApp->ProcessIdle();
        frame = nullptr;
        theData = new CData;
        theData->LoadSettings();
        EXPECT_EQ(theData->GetIntSetting('w', "left"), 21);
        EXPECT_EQ(theData->GetIntSetting('w', "top"), 40);
        EXPECT_EQ(theData->GetIntSetting('w', "width"), size.x);
        EXPECT_EQ(theData->GetIntSetting('w', "height"), size.y);
        Open();
        EXPECT_EQ(PlaceOnScreen(frame), wxRect(wxPoint(21, 40), size));
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
        delete theData;
        theData = new CData;
    }
}
