#include "tests/gui/MainFrameFixture.h"
#include "tests/gui/ModalRun.h"

#include <wx/checklst.h>
#include <wx/listbox.h>

namespace {

struct ActivationRow
{
    int index;
    const char* activation;
    const char* clock;
};

const ActivationRow activationTable[] = {
    {0, "WordProgress::UpdateStats", "CData::PauseTime"},
    {1, "WordLearn::Start", "CData::ResumeTime"},
    {2, "WordCard::Start", "CData::ResumeTime"},
    {3, "WordList::Start 0", "CData::ResumeTime"},
    {4, "WordList::Start 1", "CData::ResumeTime"},
    {5, "WordSpell::Start", "CData::ResumeTime"},
    {6, "WordGame::Start", "CData::PauseTime"},
    {7, "WordGroup::Reload", "CData::PauseTime"},
    {8, "WordEdit::Reload", "CData::PauseTime"},
};

std::vector<wxString> Expected(const ActivationRow& row, bool hints)
{
    std::vector<wxString> expected = {"WordLearn::StopAuto", row.activation, row.clock};
    if (hints)
        expected.push_back("ShowNextHint");
    return expected;
}

} // namespace

using PageActivationTest = MainFrameFixture;

TEST_F(PageActivationTest, EverySwitchActivatesThePageShown)
{
    WriteHints("one\ntwo\nthree\n");
    for (const bool hints : {true, false}) {
        theData->SetIntSetting('o', "hint", hints ? 1 : 0, true);
        Rebuild();
        wxAuiNotebook* notebook = Notebook();
        for (const ActivationRow& row : activationTable) {
            SCOPED_TRACE(testing::Message() << "page " << row.index << (hints ? " hints on" : " hints off"));
            if (notebook->GetSelection() == row.index)
                notebook->SetSelection((row.index + 1) % 9);
            const wxString before = HintText();
            const wxString next = frame->GetHints()[0];
            steps.clear();
            notebook->SetSelection(row.index);
            EXPECT_EQ(notebook->GetSelection(), row.index);
            EXPECT_EQ(steps, Expected(row, hints));
            EXPECT_EQ(HintText(), hints ? next : before);
        }
    }
}

TEST_F(PageActivationTest, ConstructionActivatesTheProgressPageOnce)
{
    // Before the Learn page exists and before "Show hints" is checked.
    WriteHints("one\ntwo\n");
    Build();
    EXPECT_EQ(constructionSteps, (std::vector<wxString>{"WordProgress::UpdateStats", "CData::PauseTime"}));
    EXPECT_EQ(HintText(), frame->GetHints().Last());
}

TEST_F(PageActivationTest, RefreshRepeatsTheCurrentPageAndShowsTheCourse)
{
    Build();
    Notebook()->SetSelection(2);
    theData->SetSetting('d', "file", "Words", true);
    steps.clear();
    frame->RefreshCurrentPage();
    EXPECT_EQ(steps, Expected(activationTable[2], true));
    EXPECT_EQ(StatusCourse(), "Words");

    // Choosing the tab that is already current activates nothing.
    steps.clear();
    Notebook()->SetSelection(2);
    EXPECT_TRUE(steps.empty());
}

TEST_F(PageActivationTest, ActiveGroupsRefreshOnlyAfterOk)
{
    Build();
    Notebook()->SetSelection(7);
    steps.clear();
    dialogs.modalResults = {wxID_CANCEL, wxID_OK};
    RunMenu("Options", "Active group...");
    EXPECT_TRUE(steps.empty());
    RunMenu("Options", "Active group...");
    EXPECT_EQ(steps, Expected(activationTable[7], true));
    EXPECT_EQ(dialogs.modalTitles, (std::vector<wxString>{"Active groups", "Active groups"}));
}

TEST_F(PageActivationTest, ActiveGroupsDialogStoresAndTheVisiblePageShowsThem)
{
    for (const char* name : {"A", "B", "C"}) {
        int group = -1;
        ASSERT_TRUE(theData->AddGroup(name, group));
        int word = -1;
        ASSERT_TRUE(theData->AddWord(wxString("in ") + name, word));
        theData->SetWordGroup(word, name, true);
    }
    Build();
    Notebook()->SetSelection(8);
    auto* words = dynamic_cast<wxListBox*>(Notebook()->GetPage(8)->FindWindow("ID_LISTBOX1"));
    ASSERT_NE(words, nullptr);
    ASSERT_EQ(words->GetCount(), 3u);

    // The real dialog, answered from inside its modal loop: A and C checked, then OK.
    dialogs.runModal = [](wxDialog& dialog) {
        return RunModal(dialog, [&dialog] {
            auto* list = dynamic_cast<wxCheckListBox*>(dialog.FindWindow("ID_CHECKLISTBOX1"));
            wxWindow* ok = dialog.FindWindow(wxID_OK);
            ASSERT_TRUE(list != nullptr && ok != nullptr);
            list->Check(0, true);
            list->Check(2, true);
            wxCommandEvent event(wxEVT_BUTTON, wxID_OK);
            event.SetEventObject(ok);
            ok->GetEventHandler()->ProcessEvent(event);
        });
    };
    steps.clear();
    RunMenu("Options", "Active group...");
    EXPECT_EQ(theData->GetSetting('g', "active"), "A;C;");
    EXPECT_EQ(steps, Expected(activationTable[8], true));
    ASSERT_EQ(words->GetCount(), 2u);
    EXPECT_EQ(words->GetString(0), "in A");
    EXPECT_EQ(words->GetString(1), "in C");
}

TEST_F(PageActivationTest, OptionsOkAppliesSoundAndFontsWithoutActivatingAgain)
{
    WriteHints("one\ntwo\n");
    Build();
    wxMenuItem* sound = MenuItem("Options", "Sound");
    ASSERT_FALSE(sound->IsChecked());
    theData->SetIntSetting('s', "enabled", 1, false);
    const wxString hint = HintText();
    steps.clear();

    dialogs.modalResults = {wxID_CANCEL};
    RunMenu("Options", "Options...");
    EXPECT_FALSE(sound->IsChecked());
    EXPECT_TRUE(steps.empty()); // Cancel applies nothing

    dialogs.modalResults = {wxID_OK};
    RunMenu("Options", "Options...");
    EXPECT_TRUE(sound->IsChecked());
    EXPECT_EQ(steps, (std::vector<wxString>{"WordLearn::UpdateFont", "WordCard::UpdateFont"}));
    EXPECT_EQ(HintText(), hint);
    EXPECT_EQ(dialogs.modalTitles, (std::vector<wxString>{"Settings", "Settings"}));
}
