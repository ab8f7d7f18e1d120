#include "dictionary/DlgExpression.h"
#include "tests/gui/ModalRun.h"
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
        wxTheApp->ProcessIdle();
        DataTest::TearDown();
    }

    static wxTextCtrl* Box(wxDialog& dialog, const char* name)
    {
        auto* box = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(name));
        EXPECT_NE(box, nullptr) << name;
        return box;
    }
    static void Press(wxDialog& dialog, int id)
    {
        wxWindow* button = dialog.FindWindow(id);
        ASSERT_NE(button, nullptr);
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    static void Enter(wxTextCtrl* box)
    {
        wxCommandEvent event(wxEVT_TEXT_ENTER, box->GetId());
        event.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(event);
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
    const int result = RunModal(dialog, [&] {
        Box(dialog, "ID_TEXTCTRL1")->SetValue(" \t ");
        Box(dialog, "ID_TEXTCTRL2")->SetValue("nur Leerzeichen");
        Box(dialog, "ID_TEXTCTRL2")->SetFocus();
        Press(dialog, wxID_OK);
        focused = wxWindow::FindFocus();
        Enter(Box(dialog, "ID_TEXTCTRL1"));
        Enter(Box(dialog, "ID_TEXTCTRL2"));
        stayedOpen = dialog.IsModal();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(result, kLeftOpen);
    EXPECT_EQ(focused, Box(dialog, "ID_TEXTCTRL1"));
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
    const std::vector<Case> cases = {
        {"ok", "  a  good   dog ", "\tein guter Hund ", "a  good   dog", "ein guter Hund"},
        {"enter in foreign", "x", "", "x", ""},
        {"enter in native", L"\u00a0y", "  ", L"\u00a0y", ""}, // a no-break space is text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        DlgExpression dialog(frame, wxID_ANY);
        const int result = RunModal(dialog, [&] {
            Box(dialog, "ID_TEXTCTRL1")->SetValue(c.foreign);
            Box(dialog, "ID_TEXTCTRL2")->SetValue(c.native);
            if (wxString(c.how) == "ok")
                Press(dialog, wxID_OK);
            else
                Enter(Box(dialog, wxString(c.how) == "enter in foreign" ? "ID_TEXTCTRL1" : "ID_TEXTCTRL2"));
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
        shown = Box(dialog, "ID_TEXTCTRL1")->GetValue() + "|" + Box(dialog, "ID_TEXTCTRL2")->GetValue();
        Box(dialog, "ID_TEXTCTRL1")->SetValue("");
        Press(dialog, wxID_CANCEL);
    });
    EXPECT_EQ(shown, "good dog|guter Hund");
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_TRUE(ui.messages.empty());
}
