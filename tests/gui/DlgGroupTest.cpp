/*
 * Drives the group dialog inside its modal loop and checks which groups it makes active in the
 * data. SetUp fills the data with three groups and one word, and the tests then give a starting
 * state through SetActiveGroups. Run opens a new dialog, optionally records the rows as loaded,
 * sets the checks and presses a button. The outcome is read back from the data, as the stored
 * setting text and as the state of the groups, so the dialog is judged by what it stores and not
 * by its own fields.
 */
#include "dictionary/DlgGroup.h"
#include "tests/gui/ModalRun.h"
#include "tests/gui/SimulatedInput.h"
#include "tests/support/DataTest.h"

#include <wx/app.h>
#include <wx/checklst.h>
#include <wx/frame.h>

namespace {

class DlgGroupTest : public DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, "groups");
        frame->Show();
        // The groups are added out of order while the tests expect rows A, B, C, so a list in
        // order of insertion would fail.
        for (const char* name : {"C", "A", "B"}) {
            int group = -1;
            data->AddGroup(name, group);
        }
        int word = -1;
        data->AddWord("w", word);
        // The word is put in A alone, so whether it is active tells whether A counts.
        data->SetWordGroup(word, "A", true);
    }
    void TearDown() override
    {
        frame->Destroy();
        // Destroy only queues a top-level window for deletion; the idle pass deletes it before the
        // base class takes down its own state.
        wxTheApp->ProcessIdle();
        DataTest::TearDown();
    }

    static wxCheckListBox* List(wxDialog& dialog)
    {
        auto* list = dynamic_cast<wxCheckListBox*>(dialog.FindWindow("ID_CHECKLISTBOX1"));
        EXPECT_NE(list, nullptr);
        return list;
    }
    // Gives one mark and name per row, each followed by a space: "[ ]A [x]B " for two rows, and ""
    // for an empty list.
    static wxString Shown(wxCheckListBox* list)
    {
        wxString text;
        for (unsigned i = 0; i < list->GetCount(); ++i)
            text += (list->IsChecked(i) ? "[x]" : "[ ]") + list->GetString(i) + " ";
        return text;
    }
    // Opens the dialog, sets the checks (nullptr: leaves them) and presses button.
    int Run(const std::vector<bool>* checks, int button, wxString* shown = nullptr)
    {
        DlgGroup dialog(frame, wxID_ANY);
        return RunModal(dialog, [&] {
            wxCheckListBox* list = List(dialog);
            // Read before the checks are set, so it holds what the dialog loaded.
            if (shown != nullptr)
                *shown = Shown(list);
            if (checks != nullptr) {
                // A failed ASSERT leaves only this lambda, so the button is then not pressed.
                for (unsigned i = 0; i < checks->size() && i < list->GetCount(); ++i)
                    ASSERT_TRUE(SimulatedInput::CheckRow(list, i, (*checks)[i])) << i;
            }
            auto* b = dynamic_cast<wxButton*>(dialog.FindWindow(button));
            ASSERT_NE(b, nullptr);
            ASSERT_TRUE(SimulatedInput::ClickButton(b));
        });
    }
    // The order A, B, C is that of the rows, so the result compares directly with the checks given
    // to Run.
    std::vector<bool> Active()
    {
        return {data->IsGroupActive("A"), data->IsGroupActive("B"), data->IsGroupActive("C")};
    }

    wxFrame* frame = nullptr;
};

} // namespace

TEST_F(DlgGroupTest, OkMakesTheCheckedGroupsActive)
{
    data->SetActiveGroups("B;");
    wxString shown;
    const std::vector<bool> aAndC = {true, false, true};
    EXPECT_EQ(Run(&aAndC, wxID_OK, &shown), wxID_OK);
    EXPECT_EQ(shown, "[ ]A [x]B [ ]C ");
    EXPECT_EQ(data->GetSetting('g', "active"), "A;C;");
    EXPECT_EQ(Active(), aAndC);
    EXPECT_TRUE(data->IsWordActive(data->FindWord("w")));

    // The next opening shows the state in force; OK without changes stores it again.
    EXPECT_EQ(Run(nullptr, wxID_OK, &shown), wxID_OK);
    EXPECT_EQ(shown, "[x]A [ ]B [x]C ");
    EXPECT_EQ(data->GetSetting('g', "active"), "A;C;");

    // Nothing checked: every word is active and the setting is back at its default.
    const std::vector<bool> none = {false, false, false};
    data->SetActiveGroups("B;");
    EXPECT_EQ(Run(&none, wxID_OK), wxID_OK);
    EXPECT_EQ(data->GetSetting('g', "active"), "");
    EXPECT_EQ(Active(), none);
    // This word is in no group, so it cannot be active through membership.
    int other = -1;
    data->AddWord("outside", other);
    EXPECT_TRUE(data->IsWordActive(other));
    for (const SettingEntry* entry : data->SettingsToWrite(false))
        EXPECT_NE(entry->key, "active");
}

TEST_F(DlgGroupTest, CancelChangesNothing)
{
    data->SetActiveGroups("B;");
    const std::vector<bool> all = {true, true, true};
    EXPECT_EQ(Run(&all, wxID_CANCEL), wxID_CANCEL);
    EXPECT_EQ(data->GetSetting('g', "active"), "B;");
    EXPECT_EQ(Active(), (std::vector<bool>{false, true, false}));
}

TEST_F(DlgGroupTest, EscapeAndTheCloseBoxCancel)
{
    data->SetActiveGroups("B;");
    for (const char* how : {"escape", "close"}) {
        SCOPED_TRACE(how);
        DlgGroup dialog(frame, wxID_ANY);
        const int result = RunModal(dialog, [&] {
            ASSERT_TRUE(SimulatedInput::CheckRow(List(dialog), 0, true));
            // Made a wxString to compare the text; two char pointers would compare addresses.
            if (wxString(how) == "escape") {
                wxUIActionSimulator().Char(WXK_ESCAPE);
                // The simulated key arrives later through the event loop, so the dialog gets up to
                // a second to end.
                SimulatedInput::WaitUntil([&] { return !dialog.IsModal(); }, 1000);
            } else {
                // The close box is the window manager's, which asks the
                // dialog to close: there is none without one.
                dialog.Close();
            }
        });
        EXPECT_EQ(result, wxID_CANCEL);
        EXPECT_EQ(data->GetSetting('g', "active"), "B;");
        EXPECT_EQ(Active(), (std::vector<bool>{false, true, false}));
    }
}

TEST_F(DlgGroupTest, CourseWithoutGroupsAndTheDialogSize)
{
    data->Clear();
    data->SetActiveGroups("gone;");
    // The "?" proves that Run wrote the text, since an untouched empty string would also equal "".
    wxString shown = "?";
    EXPECT_EQ(Run(nullptr, wxID_OK, &shown), wxID_OK);
    EXPECT_EQ(shown, "");
    EXPECT_EQ(data->GetSetting('g', "active"), "");

    // Many long names do not change the size the dialog opens with.
    for (int i = 0; i < 80; ++i) {
        int group = -1;
        data->AddGroup(ToUtf8(wxString::Format("a rather long group name number %d of many", i)), group);
    }
    DlgGroup dialog(frame, wxID_ANY);
    EXPECT_EQ(dialog.GetTitle(), "Active groups");
    EXPECT_EQ(dialog.GetClientSize(), wxSize(300, 400));
    EXPECT_EQ(List(dialog)->GetCount(), 80u);
}
