/*
 * Checks a text box that shows a key combination instead of typed text, first through its setters
 * and then with simulated keys in a real window. The text is the modifiers followed by a function
 * key from F1 to F12. Without such a key the text can still show modifiers, but both getters give
 * 0, so half a combination is never reported as a hot key. The key tests need the focus in the box
 * first and call Settle before they read the result.
 */
#include "app/wxHotKeyTextCtrl.h"
#include "tests/gui/SimulatedInput.h"

#include <wx/frame.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

using namespace SimulatedInput;

namespace {

class HotKeyTextCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "hot key", wxPoint(50, 50), wxSize(300, 120));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        control = new wxHotKeyTextCtrl(frame, wxID_ANY, "initial", wxDefaultPosition, wxDefaultSize, 0,
                                       wxDefaultValidator, "ID_TEXTCTRL2");
        // A second box, so that Tab has somewhere to go.
        next = new wxTextCtrl(frame, wxID_ANY);
        sizer->Add(control, 0, wxEXPAND);
        sizer->Add(next, 0, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        Settle();
    }
    void TearDown() override
    {
        frame->Destroy();
        // Destroy only queues a top-level window for deletion; idle processing deletes it before
        // the next test makes its own.
        wxTheApp->ProcessIdle();
    }

    wxFrame* frame = nullptr;
    wxHotKeyTextCtrl* control = nullptr;
    wxTextCtrl* next = nullptr;
};

} // namespace

TEST_F(HotKeyTextCtrlTest, RendersTheModifiersAndTheFunctionKey)
{
    // The constructor leaves the initial text until the first refresh.
    EXPECT_EQ(control->GetValue(), "initial");
    EXPECT_EQ(control->GetKeyCode(), 0);

    const struct
    {
        int modifiers, key;
        const char* text;
        // What the getters give, which can differ from the text: Shift with WXK_F1 - 1 shows
        // "Shift+" but gives 0 and 0. The 15 is the four modifier flags of its row together.
        int keyCode, shownModifiers;
    } cases[] = {
        {0, WXK_F1, "F1", WXK_F1, 0},
        {0, WXK_F10, "F10", WXK_F10, 0},
        {wxMOD_CONTROL, WXK_F5, "Ctrl+F5", WXK_F5, wxMOD_CONTROL},
        {wxMOD_ALT | wxMOD_CONTROL, WXK_F12, "Ctrl+Alt+F12", WXK_F12, wxMOD_ALT | wxMOD_CONTROL},
        {wxMOD_ALT | wxMOD_CONTROL | wxMOD_SHIFT | wxMOD_META, WXK_F10, "Ctrl+Alt+Shift+Meta+F10", WXK_F10, 15},
        {wxMOD_SHIFT, WXK_F1 - 1, "Shift+", 0, 0},
        {wxMOD_META, WXK_F12 + 1, "Meta+", 0, 0}, // F13 is no key here
        {wxMOD_CONTROL, 100, "Ctrl+", 0, 0},
        {0, 0, "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Either order of the two setters ends the same.
        control->SetModifiers(c.modifiers);
        control->SetKeyCode(c.key);
        EXPECT_EQ(control->GetValue(), c.text);
        EXPECT_EQ(control->GetKeyCode(), c.keyCode);
        EXPECT_EQ(control->GetModifiers(), c.shownModifiers);
        control->SetKeyCode(c.key);
        control->SetModifiers(c.modifiers);
        EXPECT_EQ(control->GetValue(), c.text);
    }
}

TEST_F(HotKeyTextCtrlTest, KeysPressedInTheBoxAreCaptured)
{
    FocusForKeys(control);
    wxUIActionSimulator simulator;

    simulator.KeyDown(WXK_CONTROL);
    Settle();
    // A modifier held alone shows at once, but is no hot key until a function key joins it.
    EXPECT_EQ(control->GetValue(), "Ctrl+");
    EXPECT_EQ(control->GetKeyCode(), 0);
    EXPECT_EQ(control->GetModifiers(), 0);
    simulator.KeyDown(WXK_F5, wxMOD_CONTROL);
    Settle();
    EXPECT_EQ(control->GetValue(), "Ctrl+F5");
    EXPECT_EQ(control->GetKeyCode(), WXK_F5);
    EXPECT_EQ(control->GetModifiers(), wxMOD_CONTROL);
    // Releasing the keys changes nothing.
    simulator.KeyUp(WXK_F5, wxMOD_CONTROL);
    simulator.KeyUp(WXK_CONTROL);
    Settle();
    EXPECT_EQ(control->GetValue(), "Ctrl+F5");

    // Any other key clears it; nothing typed reaches the text.
    for (int key : {int('a'), int('7'), int(WXK_BACK), int(WXK_DELETE)}) {
        // Sets a key before each press, so that the empty text comes from this press and not from
        // the last one. In the first round Ctrl is still set from above, and the plain letter must
        // clear that too.
        control->SetKeyCode(WXK_F2);
        simulator.Char(key);
        Settle();
        EXPECT_EQ(control->GetValue(), "") << key;
        EXPECT_EQ(control->GetKeyCode(), 0) << key;
    }
    // A key that is no function key is dropped while its modifier still shows.
    simulator.Char('x', wxMOD_SHIFT);
    Settle();
    EXPECT_EQ(control->GetValue(), "Shift+");
    EXPECT_EQ(control->GetModifiers(), 0);
}

TEST_F(HotKeyTextCtrlTest, TabMovesTheFocusOn)
{
    control->SetModifiers(wxMOD_CONTROL);
    control->SetKeyCode(WXK_F7);
    FocusForKeys(control);
    ASSERT_EQ(wxWindow::FindFocus(), control);
    wxUIActionSimulator simulator;
    simulator.Char(WXK_TAB);
    Settle();
    EXPECT_EQ(wxWindow::FindFocus(), next);
    EXPECT_EQ(control->GetValue(), "Ctrl+F7");
    // Going back presses Tab with Shift, and neither may end up in the text when the focus
    // returns.
    simulator.Char(WXK_TAB, wxMOD_SHIFT);
    Settle();
    EXPECT_EQ(wxWindow::FindFocus(), control);
    EXPECT_EQ(control->GetValue(), "Ctrl+F7");
}
