// Ctrl+PageDown and Ctrl+PageUp through the X server, from every kind of
// control of every page, as a learner presses them.
#include "tests/gui/KeyboardWindowFixture.h"

#include <wx/aui/auibook.h>

#include <set>

namespace {

class PageKeysTest : public KeyboardWindowFixture
{
protected:
    // One control of each class that the place shows, with the tab strips.
    std::vector<wxString> ControlKinds() const
    {
        std::vector<wxString> kinds;
        std::set<wxString> seen;
        for (wxWindow* control : FocusableControls(PlaceWindow())) {
            const wxString kind = control->GetClassInfo()->GetClassName();
            if (seen.insert(kind).second)
                kinds.push_back(kind);
        }
        kinds.push_back("tab strip");
        if (Notebook()->GetSelection() == 6)
            kinds.push_back("games' tab strip");
        return kinds;
    }

    // The first control of that kind the place shows now: a game may have
    // built its controls anew since.
    wxWindow* ControlOfKind(const wxString& kind) const
    {
        if (kind == "tab strip")
            return Notebook()->GetActiveTabCtrl();
        if (kind == "games' tab strip")
            return GamesNotebook()->GetActiveTabCtrl();
        for (wxWindow* control : FocusableControls(PlaceWindow())) {
            if (control->GetClassInfo()->GetClassName() == kind)
                return control;
        }
        return nullptr;
    }
};

} // namespace

TEST_F(PageKeysTest, EachKeyStepsOnePageFromEveryControl)
{
    FillCourse();
    Open();
    for (int place = 0; place < PlaceCount; ++place) {
        SCOPED_TRACE(testing::Message() << "place " << place);
        ASSERT_EQ(Place(), place);
        const std::vector<wxString> kinds = ControlKinds();
        EXPECT_GE(kinds.size(), 2u);
        for (const wxString& kind : kinds) {
            SCOPED_TRACE(kind.utf8_string());
            wxWindow* control = ControlOfKind(kind);
            ASSERT_NE(control, nullptr);
            SimulatedInput::FocusForKeys(control);
            Press(WXK_PAGEDOWN, wxMOD_CONTROL);
            EXPECT_TRUE(Reached((place + 1) % PlaceCount));
            Press(WXK_PAGEUP, wxMOD_CONTROL);
            ASSERT_TRUE(Reached(place));
        }
        // On to the next place from the text box, the list or whatever was last.
        Press(WXK_PAGEDOWN, wxMOD_CONTROL);
        ASSERT_TRUE(Reached((place + 1) % PlaceCount));
    }
}

// The first window's focus is in "My name is"; after a click on a tab it is
// wherever the click left it. Both are where a learner first tries the keys.
TEST_F(PageKeysTest, KeysWorkInTheFirstWindowAndAfterATabClick)
{
    Open();
    wxWindow* name = Notebook()->GetPage(0)->FindWindow("ID_TEXTCTRL3");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(wxWindow::FindFocus(), name);
    Press(WXK_PAGEDOWN, wxMOD_CONTROL);
    EXPECT_TRUE(Reached(1));

    ASSERT_TRUE(TabClick::Click(Notebook(), 2));
    Press(WXK_PAGEDOWN, wxMOD_CONTROL);
    EXPECT_TRUE(Reached(3));
    Press(WXK_PAGEUP, wxMOD_CONTROL);
    Press(WXK_PAGEUP, wxMOD_CONTROL);
    Press(WXK_PAGEUP, wxMOD_CONTROL);
    EXPECT_TRUE(Reached(0));
    // Backwards past the first page to the last.
    Press(WXK_PAGEUP, wxMOD_CONTROL);
    EXPECT_TRUE(Reached(PlaceCount - 1));
}

// A page reached by the keys takes the focus, so that Tab and the letters
// work on it; the focus does not stay behind on a page no longer shown.
TEST_F(PageKeysTest, TheFocusGoesWithThePage)
{
    FillCourse();
    Open();
    for (int place = 1; place < PlaceCount; ++place) {
        Press(WXK_PAGEDOWN, wxMOD_CONTROL);
        ASSERT_TRUE(Reached(place));
        wxWindow* focus = wxWindow::FindFocus();
        ASSERT_NE(focus, nullptr) << "place " << place;
        EXPECT_TRUE(PlaceWindow()->IsDescendant(focus)) << "place " << place << ": "
                                                        << focus->GetClassInfo()->GetClassName();
    }
}
