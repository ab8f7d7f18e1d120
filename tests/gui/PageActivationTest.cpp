/*
 * Exercises what happens when a page of the main window becomes the current one, through tab
 * clicks, menu commands and a direct refresh. Activation is read from its traces: the hint on show
 * and whether the learning clock runs. The hint due next stands at the front of the frame's list,
 * so a test notes it or the present text first and compares afterwards. Hints and groups are
 * stored before the window is built, and dialogs are answered by queued results or by a callback.
 */
#include "tests/gui/MainFrameFixture.h"
#include "tests/gui/ModalRun.h"
#include "tests/gui/SimulatedInput.h"

#include <wx/checklst.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>

namespace {

// Which pages run the learning clock: the practice pages.
const bool practicePage[] = {false, true, true, true, true, true, false, false, false};

} // namespace

using PageActivationTest = MainFrameFixture;

TEST_F(PageActivationTest, EverySwitchActivatesThePageShown)
{
    WriteManyHints();
    for (const bool hints : {true, false}) {
        theData->SetIntSetting('o', "hint", hints ? 1 : 0, true);
        Rebuild();
        ShowWindow();
        wxAuiNotebook* notebook = Notebook();
        // Page 0 is selected after construction, so it comes last: every click then moves to a
        // different page. The step from 5 to 6 must stop the clock, and the one from 0 to 1 in the
        // next window must start it.
        for (size_t index : {1, 2, 3, 4, 5, 6, 7, 8, 0}) {
            SCOPED_TRACE(testing::Message() << "page " << index << (hints ? " hints on" : " hints off"));
            const wxString before = HintText();
            const wxString next = frame->GetHints()[0];
            ASSERT_TRUE(TabClick::Click(notebook, index));
            EXPECT_EQ(notebook->GetSelection(), int(index));
            EXPECT_TRUE(notebook->GetPage(index)->IsShownOnScreen());
            EXPECT_EQ(ClockRuns(), practicePage[index]);
            EXPECT_EQ(HintText(), hints ? next : before);
        }
    }
}

TEST_F(PageActivationTest, ConstructionActivatesTheProgressPageOnce)
{
    // Before "Show hints" is checked: only the hint the loading shows.
    WriteHints("one\ntwo\n");
    Build();
    EXPECT_EQ(Notebook()->GetSelection(), 0);
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(HintText(), frame->GetHints().Last());
}

TEST_F(PageActivationTest, RefreshRepeatsTheCurrentPageAndShowsTheCourse)
{
    WriteManyHints();
    Build();
    ShowWindow();
    ASSERT_TRUE(TabClick::Click(Notebook(), 2));
    // The click on page 2 has already started the clock; stopping it here means that only the
    // refresh can account for its running below.
    theData->PauseTime();
    theData->SetSetting('d', "file", "Words", true);
    // Read after the click, which has used up a hint of its own.
    const wxString next = frame->GetHints()[0];
    frame->RefreshCurrentPage();
    EXPECT_EQ(HintText(), next);
    EXPECT_TRUE(ClockRuns());
    EXPECT_EQ(StatusCourse(), "Words");

    // Clicking the tab that is already current activates nothing.
    const wxString hint = HintText();
    ASSERT_TRUE(TabClick::Click(Notebook(), 2));
    TabClick::Settle();
    EXPECT_EQ(HintText(), hint);
}

TEST_F(PageActivationTest, ActiveGroupsRefreshOnlyAfterOk)
{
    WriteManyHints();
    Build();
    ClickPageTab(7);
    const wxString hint = HintText();
    // Taken in order, one for each run of the menu command: the first is cancelled, the second
    // confirmed.
    dialogs.modalResults = {wxID_CANCEL, wxID_OK};
    RunMenu("Options", "Active group...");
    EXPECT_EQ(HintText(), hint);
    RunMenu("Options", "Active group...");
    EXPECT_NE(HintText(), hint);
    EXPECT_EQ(dialogs.modalTitles, (std::vector<wxString>{"Active groups", "Active groups"}));
}

TEST_F(PageActivationTest, ActiveGroupsDialogStoresAndTheVisiblePageShowsThem)
{
    // One word per group, so the rows of the word list tell which groups are active: three while
    // none is chosen, two once A and C are.
    for (const char* name : {"A", "B", "C"}) {
        int group = -1;
        ASSERT_TRUE(theData->AddGroup(name, group));
        int word = -1;
        ASSERT_TRUE(theData->AddWord(ToUtf8(wxString("in ") + name), word));
        theData->SetWordGroup(word, name, true);
    }
    Build();
    ClickPageTab(8);
    auto* words = dynamic_cast<wxListCtrl*>(Notebook()->GetPage(8)->FindWindow("ID_LISTBOX1"));
    ASSERT_NE(words, nullptr);
    ASSERT_EQ(words->GetItemCount(), 3);

    // The real dialog, answered from inside its modal loop: A and C checked, then OK.
    dialogs.runModal = [](wxDialog& dialog) {
        // A failed assertion inside the callback leaves only the callback; RunModal then closes
        // the dialog itself, so the test fails instead of hanging.
        return RunModal(dialog, [&dialog] {
            auto* list = dynamic_cast<wxCheckListBox*>(dialog.FindWindow("ID_CHECKLISTBOX1"));
            auto* ok = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
            ASSERT_TRUE(list != nullptr && ok != nullptr);
            ASSERT_TRUE(SimulatedInput::CheckRow(list, 0, true));
            ASSERT_TRUE(SimulatedInput::CheckRow(list, 2, true));
            ASSERT_TRUE(SimulatedInput::ClickButton(ok));
        });
    };
    RunMenu("Options", "Active group...");
    EXPECT_EQ(theData->GetSetting('g', "active"), "A;C;");
    // The pointer dates from before the dialog, so the page must refill the same list control.
    ASSERT_EQ(words->GetItemCount(), 2);
    EXPECT_EQ(words->GetItemText(0), "in A");
    EXPECT_EQ(words->GetItemText(1), "in C");
}

TEST_F(PageActivationTest, OptionsOkAppliesSoundAndFontsWithoutActivatingAgain)
{
    WriteHints("one\ntwo\n");
    Build();
    wxMenuItem* sound = MenuItem("Options", "Sound");
    ASSERT_FALSE(sound->IsChecked());
    // Written straight to the data, so the menu item stays unchecked until the dialog's OK applies
    // the setting.
    theData->SetIntSetting('s', "enabled", 1, false);
    const wxString hint = HintText();

    dialogs.modalResults = {wxID_CANCEL};
    RunMenu("Options", "Options...");
    EXPECT_FALSE(sound->IsChecked()); // Cancel applies nothing

    dialogs.modalResults = {wxID_OK};
    RunMenu("Options", "Options...");
    EXPECT_TRUE(sound->IsChecked());
    EXPECT_EQ(HintText(), hint);
    EXPECT_EQ(dialogs.modalTitles, (std::vector<wxString>{"Settings", "Settings"}));
}
