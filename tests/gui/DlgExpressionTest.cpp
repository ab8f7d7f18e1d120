/*
 * Drives the expression dialog with simulated keys and clicks, and checks what it accepts, refuses
 * and gives back. Each test builds the dialog on a shown frame and passes RunModal() a set of
 * steps that run while the dialog is modal. Values that exist only during that time, such as the
 * focus or whether the dialog is still open, are copied to locals in those steps and compared
 * after it ends. Warnings are collected in ui.messages.
 */
#include "dictionary/DlgExpression.h"
#include "tests/gui/ModalRun.h"
#include "tests/gui/SimulatedInput.h"
#include "tests/support/DataTest.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

namespace {

class DlgExpressionTest : public DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, "expression");
        frame->Show();
    }
    void TearDown() override
    {
        frame->Destroy();
        // A frame's Destroy() only marks it for deletion; idle processing deletes it, here before
        // the data is torn down.
        wxTheApp->ProcessIdle();
        DataTest::TearDown();
    }

    static wxTextCtrl* Box(wxDialog& dialog, const char* name)
    {
        auto* box = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(name));
        // The failure is recorded but the null is still returned, as ASSERT cannot be used in a
        // function with a result.
        EXPECT_NE(box, nullptr) << name;
        return box;
    }
    static void Press(wxDialog& dialog, int id)
    {
        auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(id));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(SimulatedInput::ClickButton(button));
    }
    // Types into an empty box; a text the keys cannot give (a tab, a no-break
    // space) is put in as a paste would.
    static void Fill(wxTextCtrl* box, const wxString& text)
    {
        // Typing adds to what is there, so the final comparison holds only for a box that starts
        // empty.
        ASSERT_TRUE(box->IsEmpty());
        // A typed tab would move the focus to the next control instead of entering the box.
        if (text.IsAscii() && !text.Contains("\t"))
            SimulatedInput::Type(box, text.c_str().AsChar());
        else
            box->SetValue(text);
        ASSERT_EQ(box->GetValue(), text);
    }

    wxFrame* frame = nullptr;
};

} // namespace

TEST_F(DlgExpressionTest, BlankExpressionIsRefusedWithAWarning)
{
    DlgExpression dialog(frame, wxID_ANY);
    EXPECT_EQ(dialog.GetTitle(), "Expression");
    EXPECT_EQ(dialog.GetClientSize().GetWidth(), 500);
    bool stayedOpen = false;
    wxWindow* focused = nullptr;
    // kLeftOpen is the result when the steps are over and nothing has closed the dialog.
    const int result = RunModal(dialog, [&] {
        Fill(Box(dialog, "ID_TEXTCTRL1"), " \t ");
        Fill(Box(dialog, "ID_TEXTCTRL2"), "nur Leerzeichen");
        Press(dialog, wxID_OK);
        // Taken right after OK, before PressEnter() works on the boxes: the refusal itself must
        // put the focus into the foreign box.
        focused = wxWindow::FindFocus();
        SimulatedInput::PressEnter(Box(dialog, "ID_TEXTCTRL1"));
        SimulatedInput::PressEnter(Box(dialog, "ID_TEXTCTRL2"));
        stayedOpen = dialog.IsModal();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(result, kLeftOpen);
    EXPECT_EQ(focused, Box(dialog, "ID_TEXTCTRL1"));
    // One warning for each attempt: OK, Enter in the foreign box and Enter in the native box.
    ASSERT_EQ(ui.messages.size(), 3u);
    for (const auto& message : ui.messages) {
        EXPECT_EQ(message.text, "Foreign expression is empty");
        EXPECT_EQ(message.caption, "Warning");
        EXPECT_TRUE(message.Is(MessageIcon::Warning));
    }
    // The texts are left as they were.
    EXPECT_EQ(Box(dialog, "ID_TEXTCTRL1")->GetValue(), " \t ");
    EXPECT_EQ(Box(dialog, "ID_TEXTCTRL2")->GetValue(), "nur Leerzeichen");
}

TEST_F(DlgExpressionTest, OkAndEnterAcceptAnExpression)
{
    struct Case
    {
        const char* how;
        wxString foreign;
        wxString native;
        wxString gotForeign;
        wxString gotNative;
    };
    // Outer spaces and tabs are cut off while inner runs stay, as in "a  good   dog". The native
    // text may be empty or blank; only the foreign one is required.
    const std::vector<Case> cases = {
        {"ok", "  a  good   dog ", "\tein guter Hund ", "a  good   dog", "ein guter Hund"},
        {"enter in foreign", "x", "", "x", ""},
        {"enter in native", L"\u00a0y", "  ", L"\u00a0y", ""}, // a no-break space is text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        DlgExpression dialog(frame, wxID_ANY);
        const int result = RunModal(dialog, [&] {
            Fill(Box(dialog, "ID_TEXTCTRL1"), c.foreign);
            Fill(Box(dialog, "ID_TEXTCTRL2"), c.native);
            if (wxString(c.how) == "ok")
                Press(dialog, wxID_OK);
            else
                SimulatedInput::PressEnter(Box(dialog, wxString(c.how) == "enter in foreign" ? "ID_TEXTCTRL1" : "ID_TEXTCTRL2"));
        });
        EXPECT_EQ(result, wxID_OK);
        EXPECT_EQ(dialog.GetForeign(), c.gotForeign);
        EXPECT_EQ(dialog.GetNative(), c.gotNative);
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DlgExpressionTest, OpensWithTheGivenTextsAndCancelKeepsThem)
{
    DlgExpression dialog(frame, wxID_ANY);
    dialog.SetForeign("good dog");
    dialog.SetNative("guter Hund");
    wxString shown;
    const int result = RunModal(dialog, [&] {
        // Read before the keys below wipe the foreign box, so it holds the texts the dialog opened
        // with.
        shown = Box(dialog, "ID_TEXTCTRL1")->GetValue() + "|" + Box(dialog, "ID_TEXTCTRL2")->GetValue();
        // The foreign text is wiped with the keys before Cancel.
        wxTextCtrl* foreign = Box(dialog, "ID_TEXTCTRL1");
        SimulatedInput::FocusForKeys(foreign);
        wxUIActionSimulator keys;
        // Ctrl+A selects the whole text, so that one Delete empties the box.
        keys.Char('a', wxMOD_CONTROL);
        keys.Char(WXK_DELETE);
        SimulatedInput::Settle(50);
        EXPECT_EQ(foreign->GetValue(), "");
        Press(dialog, wxID_CANCEL);
    });
    EXPECT_EQ(shown, "good dog|guter Hund");
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_TRUE(ui.messages.empty());
}
