// Return presses OK in every dialog that has one, through the key, wherever
// the dialog has the focus: its first control or any box the learner moved to.
#include "app/DlgOptions.h"
#include "app/WxUserInterface.h"
#include "app/wxHotKeyTextCtrl.h"
#include "dictionary/DlgExpression.h"
#include "dictionary/DlgGroup.h"
#include "dictionary/DlgImportCSV.h"
#include "dictionary/DlgImportSD.h"
#include "tests/gui/ModalRun.h"
#include "tests/gui/SimulatedInput.h"
#include "tests/support/DataTest.h"

#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

class DialogReturnKeyTest : public DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        int group = -1;
        data->AddGroup("animals", group);
        frame = new wxFrame(nullptr, wxID_ANY, "parent", wxPoint(100, 100), wxSize(400, 300));
        SimulatedInput::ShowWindow(frame);
    }
    void TearDown() override
    {
        frame->Destroy();
        wxTheApp->ProcessIdle();
        DataTest::TearDown();
    }

    // Without a window manager the keys go to the window under the pointer.
    static void PressReturnOn(wxWindow* window)
    {
        SimulatedInput::MoveTo(SimulatedInput::CentreOf(window));
        wxUIActionSimulator simulator;
        simulator.Char(WXK_RETURN);
    }

    // The controls where a learner may stand when pressing Return: the
    // first text box, check box, list, radio button and spin control the
    // dialog shows. The hot-key box
    // takes every key as the key it records.
    static std::vector<wxWindow*> Stands(wxWindow* dialog)
    {
        std::vector<wxWindow*> stands;
        bool text = false;
        bool check = false;
        bool list = false;
        bool radio = false;
        bool spin = false;
        std::function<void(wxWindow*)> walk = [&](wxWindow* parent) {
            for (wxWindow* child : parent->GetChildren()) {
                if (!child->IsShownOnScreen() || !child->IsEnabled())
                    continue;
                walk(child);
                if (dynamic_cast<wxHotKeyTextCtrl*>(child) != nullptr)
                    continue;
                bool* seen = nullptr;
                if (dynamic_cast<wxTextCtrl*>(child) != nullptr)
                    seen = &text;
                else if (dynamic_cast<wxCheckListBox*>(child) != nullptr)
                    seen = &list;
                else if (dynamic_cast<wxCheckBox*>(child) != nullptr)
                    seen = &check;
                else if (dynamic_cast<wxRadioButton*>(child) != nullptr)
                    seen = &radio;
                else if (dynamic_cast<wxSpinCtrl*>(child) != nullptr)
                    seen = &spin;
                if (seen != nullptr && !*seen) {
                    *seen = true;
                    stands.push_back(child);
                }
            }
        };
        walk(dialog);
        return stands;
    }

    // Opens the dialog once with the focus where it puts it itself, then
    // once for each place of Stands, and presses Return there.
    void ExpectReturnPressesOk(const char* name, const std::function<std::unique_ptr<wxDialog>()>& make)
    {
        SCOPED_TRACE(name);
        size_t stand = 0;
        size_t stands = 1;
        for (; stand <= stands; ++stand) {
            std::unique_ptr<wxDialog> dialog = make();
            wxString where = "the dialog's own focus";
            const int result = RunModal(*dialog, [&] {
                ASSERT_TRUE(SimulatedInput::WaitUntil([&] { return dialog->IsShownOnScreen(); }));
                SimulatedInput::Settle(100);
                const std::vector<wxWindow*> places = Stands(dialog.get());
                stands = places.size();
                if (stand > 0 && stand <= places.size()) {
                    SimulatedInput::FocusForKeys(places[stand - 1]);
                    where = places[stand - 1]->GetClassInfo()->GetClassName();
                }
                PressReturnOn(dialog.get());
                SimulatedInput::WaitUntil([&] { return !dialog->IsModal(); }, 2000);
            });
            // Only OK, or Return in a box that does what OK does, ends with wxID_OK.
            EXPECT_EQ(result, wxID_OK) << "focus on " << where.utf8_string();
        }
        EXPECT_GE(stand, 1u);
    }

    wxFrame* frame = nullptr;
};

} // namespace

TEST_F(DialogReturnKeyTest, ReturnPressesOkInTheProgramsDialogs)
{
    ExpectReturnPressesOk("Import StarDict", [this] { return std::make_unique<DlgImportSD>(frame, wxID_ANY); });
    ExpectReturnPressesOk("Active groups", [this] { return std::make_unique<DlgGroup>(frame, wxID_ANY); });
    ExpectReturnPressesOk("Expression", [this] {
        auto dialog = std::make_unique<DlgExpression>(frame, wxID_ANY);
        dialog->SetForeign("ein Haus");
        return dialog;
    });
    const wxString csv = home.Path() + "/words.csv";
    ASSERT_TRUE(WriteBytes(csv, "haus;house\n"));
    ExpectReturnPressesOk("Import CSV", [this, csv] {
        wxArrayString titles;
        titles.Add("Foreign");
        titles.Add("Native");
        return std::make_unique<DlgImportCSV>(frame, wxID_ANY, csv, titles);
    });
    ExpectReturnPressesOk("Settings", [this] { return std::make_unique<DlgOptions>(frame, wxID_ANY); });
}

// The course name is asked in the toolkit's own text-entry dialog.
TEST_F(DialogReturnKeyTest, ReturnPressesOkInTheCourseNameDialog)
{
    WxUserInterface real;
    const auto pressReturnInTheDialog = [] {
        wxTheApp->CallAfter([] {
            wxDialog* dialog = SimulatedInput::ShownModalDialog();
            ASSERT_NE(dialog, nullptr);
            PressReturnOn(dialog);
        });
    };
    ExpectRealDialog expected;
    wxString answer;
    pressReturnInTheDialog();
    EXPECT_TRUE(real.AskText("Please enter a new course name", "Course name", "spanish", answer, frame));
    EXPECT_EQ(answer, "spanish");

}
