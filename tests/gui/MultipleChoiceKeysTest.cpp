// The multiple-choice pages under the keys: the focus alone chooses nothing;
// a click, an arrow key, Space or Return on a row does.
#include "tests/gui/KeyboardWindowFixture.h"

#include <wx/button.h>
#include <wx/listbox.h>

#include <cstdint>

namespace {

class MultipleChoiceKeysTest : public KeyboardWindowFixture
{
protected:
    // Steps to the page with the keys, as the learner does.
    void GoToPage(int page)
    {
        while (Place() != page) {
            const int before = Place();
            Press(WXK_PAGEDOWN, wxMOD_CONTROL);
            ASSERT_TRUE(Reached((before + 1) % PlaceCount));
        }
    }
    wxListBox* Choices(int page) const
    {
        return dynamic_cast<wxListBox*>(Notebook()->GetPage(page)->FindWindow("ID_LISTBOX2"));
    }
    // The middle of a row on the screen, where the list's own hit test and
    // GTK's agree.
    static wxPoint RowCentre(wxListBox* list, int row)
    {
        const int x = list->GetClientSize().x / 2;
        int top = -1;
        int bottom = -1;
        for (int y = 0; y < list->GetClientSize().y; ++y) {
            if (list->HitTest(wxPoint(x, y)) == row) {
                top = top == -1 ? y : top;
                bottom = y;
            }
        }
        return list->ClientToScreen(wxPoint(x, (top + bottom) / 2));
    }
    // The booking that choosing row gives the question asked now.
    std::map<int, Booked> AfterChoosing(int page, int row, std::map<int, Booked> booked) const
    {
        const int asked = theData->GetCurrentNative();
        const int chosen = static_cast<int>(reinterpret_cast<intptr_t>(Choices(page)->GetClientData(row)));
        // "For => Nat" offers native entries, "Nat => For" foreign words.
        const bool right = page == 3 ? chosen == asked : chosen == theData->GetNativeWordId(asked);
        (right ? booked[asked].right : booked[asked].wrong) += 1;
        return booked;
    }
};

} // namespace

TEST_F(MultipleChoiceKeysTest, TabbingAFullCycleBooksNothing)
{
    FillCourse();
    Open();
    for (int page : {3, 4}) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        GoToPage(page);
        wxListBox* choices = Choices(page);
        ASSERT_NE(choices, nullptr);
        ASSERT_GT(choices->GetCount(), 1u);
        for (int modifiers : {wxMOD_NONE, wxMOD_SHIFT}) {
            wxWindow* start = wxWindow::FindFocus();
            ASSERT_NE(start, nullptr);
            bool visited = false;
            bool cycled = false;
            for (int press = 0; press < 100 && !cycled; ++press) {
                Press(WXK_TAB, modifiers);
                wxWindow* focus = wxWindow::FindFocus();
                if (focus == choices) {
                    visited = true;
                    EXPECT_EQ(choices->GetSelection(), wxNOT_FOUND);
                }
                cycled = focus == start;
            }
            EXPECT_TRUE(cycled);
            EXPECT_TRUE(visited);
            EXPECT_TRUE(Bookings().empty());
        }
    }
}

// Tab from the left "&Answer" button into the list, then the choice.
TEST_F(MultipleChoiceKeysTest, OnlyTheLearnersPickBooks)
{
    FillCourse();
    Open();
    // With nothing selected GTK's first arrow key selects the cursor's row;
    // the second moves on, and books nothing more.
    struct Pick
    {
        const char* how;
        int row;   // the row booked
        int shown; // the row selected at the end
    };
    const Pick picks[] = {{"space", 0, 0}, {"return", 0, 0}, {"down", 0, 1}, {"click", 2, 2}};
    for (int page : {3, 4}) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        GoToPage(page);
        wxListBox* choices = Choices(page);
        auto* answer = dynamic_cast<wxButton*>(Notebook()->GetPage(page)->FindWindow("ID_BUTTON6"));
        ASSERT_NE(answer, nullptr);
        for (const Pick& pick : picks) {
            SCOPED_TRACE(pick.how);
            SimulatedInput::FocusForKeys(answer);
            Press(WXK_TAB);
            ASSERT_EQ(wxWindow::FindFocus(), choices);
            SimulatedInput::Settle(100);
            const std::map<int, Booked> before = Bookings();
            EXPECT_EQ(choices->GetSelection(), wxNOT_FOUND);
            const std::map<int, Booked> expected = AfterChoosing(page, pick.row, before);
            const wxString how = pick.how;
            if (how == "space") {
                Press(WXK_SPACE);
            } else if (how == "return") {
                Press(WXK_RETURN);
            } else if (how == "down") {
                Press(WXK_DOWN);
                Press(WXK_DOWN);
            } else {
                SimulatedInput::ClickAt(RowCentre(choices, pick.row));
            }
            SimulatedInput::WaitUntil([&] { return Bookings() == expected; }, 1000);
            EXPECT_EQ(choices->GetSelection(), pick.shown);
            EXPECT_TRUE(Bookings() == expected);
            // The next question, by its mnemonic.
            SimulatedInput::MoveTo(SimulatedInput::CentreOf(frame));
            Press('n', wxMOD_ALT);
            SimulatedInput::WaitUntil([&] { return choices->GetSelection() == wxNOT_FOUND; }, 1000);
        }
    }
}

// Each page opens with the focus on its answers, and the first arrow key of
// every question, the first one after "Next" too, chooses the first answer.
TEST_F(MultipleChoiceKeysTest, TheFirstArrowKeyOfAQuestionChoosesTheFirstAnswer)
{
    FillCourse();
    Open();
    for (int page : {3, 4}) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        GoToPage(page);
        wxListBox* choices = Choices(page);
        ASSERT_NE(choices, nullptr);
        const std::map<int, Booked> before = Bookings();
        SimulatedInput::WaitUntil([&] { return wxWindow::FindFocus() == choices; }, 1000);
        ASSERT_EQ(wxWindow::FindFocus(), choices);
        SimulatedInput::Settle(100);
        EXPECT_EQ(choices->GetSelection(), wxNOT_FOUND);
        EXPECT_TRUE(Bookings() == before);
        // Typing reaches the answers at once: Return picks the first.
        for (int key : {WXK_DOWN, WXK_UP, WXK_DOWN, WXK_RETURN, WXK_SPACE}) {
            SCOPED_TRACE(testing::Message() << "key " << key);
            ASSERT_EQ(choices->GetSelection(), wxNOT_FOUND);
            const std::map<int, Booked> expected = AfterChoosing(page, 0, Bookings());
            Press(key);
            SimulatedInput::WaitUntil([&] { return Bookings() == expected; }, 1000);
            EXPECT_EQ(choices->GetSelection(), 0);
            EXPECT_TRUE(Bookings() == expected);
            // The next arrow moves on and books nothing more.
            if (key == WXK_DOWN || key == WXK_UP) {
                Press(WXK_DOWN);
                EXPECT_EQ(choices->GetSelection(), 1);
                EXPECT_TRUE(Bookings() == expected);
            }
            // "Next" by its mnemonic, the focus staying on the answers.
            Press('n', wxMOD_ALT);
            SimulatedInput::WaitUntil([&] { return choices->GetSelection() == wxNOT_FOUND; }, 1000);
            ASSERT_EQ(wxWindow::FindFocus(), choices);
            EXPECT_TRUE(Bookings() == expected);
        }
    }
}

// A command that refreshes the page shown (here the course's rename) starts
// it again with the focus still on its answers: that chooses nothing either.
TEST_F(MultipleChoiceKeysTest, ARefreshWithTheFocusOnTheAnswersBooksNothing)
{
    FillCourse();
    Open();
    for (int page : {3, 4}) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        GoToPage(page);
        wxListBox* choices = Choices(page);
        ASSERT_NE(choices, nullptr);
        ASSERT_TRUE(SimulatedInput::WaitUntil([&] { return wxWindow::FindFocus() == choices; }, 1000));
        SimulatedInput::Settle(100);
        const std::map<int, Booked> before = Bookings();
        ui.answers = {wxString::Format("course%d", page)};
        RunMenu("Dictionary", "Rename...");
        SimulatedInput::Settle(300);
        ASSERT_EQ(wxWindow::FindFocus(), choices);
        EXPECT_EQ(choices->GetSelection(), wxNOT_FOUND);
        EXPECT_TRUE(Bookings() == before);
        const std::map<int, Booked> expected = AfterChoosing(page, 0, before);
        Press(WXK_DOWN);
        SimulatedInput::WaitUntil([&] { return Bookings() == expected; }, 1000);
        EXPECT_EQ(choices->GetSelection(), 0);
        EXPECT_TRUE(Bookings() == expected);
    }
}
