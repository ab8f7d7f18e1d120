// The main window at the program's first start: sized so that every learning
// page shows whole without scrolling, within the screen; a stored size is
// used as it stands.
#include "tests/gui/FirstStartSize.h"
#include "tests/gui/MainFrameFixture.h"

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
            ASSERT_TRUE(theData->AddNative(id, wxString("n-") + word));
            theData->AddExpression(id, wxString("ein ") + word, wxString("a n-") + word);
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
