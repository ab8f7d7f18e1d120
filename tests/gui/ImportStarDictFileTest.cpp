/*
 * Runs the StarDict import command end to end against a small dictionary written to a temporary
 * home folder. The import dialog is real, but its modal run is replaced by a callback that types,
 * ticks and returns the button's id. The command's other effects are caught by counters and lists,
 * so a test can compare what reached the course, the settings, the status text and the message
 * boxes. The dialog must be filled inside the callback, since its return value decides whether the
 * import goes ahead.
 */
#include "dictionary/DlgImportSD.h"
#include "dictionary/ImportStarDictFile.h"
#include "tests/gui/SimulatedInput.h"
#include "tests/support/DataTest.h"
#include "tests/support/StarDictBytes.h"

#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

namespace {

class ImportStarDictFileTest : public DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, "main");
        // GetPath drops the trailing separator, so folder + "/de.idx" has a single slash; the
        // error text compared in the missing-article test relies on this.
        folder = wxFileName::DirName(home.AppFolder()).GetPath();
        std::string index, articles;
        // Three entries, of which two are expected to be imported: "haus" has markup, a number and
        // two translations to split, and "00x" is the one left out.
        StarDictBytes::Build({{"haus", "<b>1. house</b>, home"}, {"00x", "skip"}, {"baum", "tree"}}, index,
                             articles);
        ASSERT_TRUE(StarDictBytes::WriteFile(folder + "/de.idx", index));
        ASSERT_TRUE(StarDictBytes::WriteFile(folder + "/de.dict.dz", StarDictBytes::Gzip(articles)));
    }
    void TearDown() override
    {
        frame->Destroy();
        DataTest::TearDown();
    }

    // Runs the command; answer fills the dialog and gives its result.
    bool Run(const wxString& path, std::function<int(DlgImportSD&)> answer)
    {
        // The hooks capture this, and statuses and refreshes are not reset here, so they add up
        // over several runs in one test.
        StarDictImportHooks hooks;
        hooks.setStatus = [this](const wxString& text) { statuses.push_back(text); };
        hooks.refresh = [this] { ++refreshes; };
        hooks.showDialog = std::move(answer);
        return ImportStarDictFile(path, frame, hooks);
    }

    // Joins the word's translations with "|" in the order the course yields them, so one
    // comparison checks content, order and duplicates.
    wxString Natives(const wxString& word) const
    {
        wxString out;
        LinkPosition n;
        const int id = data->FindWord(ToUtf8(word));
        while (data->NextNativeOf(n, id))
            out += (out.empty() ? "" : "|") + FromUtf8(data->GetNativeText(n.Id()));
        return out;
    }

    wxFrame* frame = nullptr;
    wxString folder;
    std::vector<wxString> statuses;
    int refreshes = 0;
};

// The dialog as the learner meets it: on the screen, filled with the keys
// and the mouse.
void Shown(DlgImportSD& dialog)
{
    // A callback may fill several controls; only the first call has to show the window.
    if (!dialog.IsShownOnScreen()) {
        ASSERT_TRUE(SimulatedInput::ShowWindow(&dialog));
    }
}

void Check(DlgImportSD& dialog, long id)
{
    Shown(dialog);
    ASSERT_TRUE(SimulatedInput::SetCheck(static_cast<wxCheckBox*>(dialog.FindWindow(id)), true));
}

void Fill(DlgImportSD& dialog, long id, const char* text)
{
    Shown(dialog);
    auto* box = static_cast<wxTextCtrl*>(dialog.FindWindow(id));
    SimulatedInput::TypeOver(box, text);
    // Confirms that the simulated keys all arrived before the callback goes on to return its
    // result.
    ASSERT_EQ(box->GetValue(), text);
}

} // namespace

TEST_F(ImportStarDictFileTest, ImportsWithTheChosenOptionsAndKeepsTheLists)
{
    // A value the dialog would not give, so the later comparison with "" also proves that the
    // callback ran.
    wxString shownIgnore = "unset";
    ASSERT_TRUE(Run(folder + "/de.idx", [&](DlgImportSD& dialog) {
        shownIgnore = dialog.GetIgnore();
        Fill(dialog, DlgImportSD::ID_TEXTCTRL1, "1. ");
        Fill(dialog, DlgImportSD::ID_TEXTCTRL2, " #");
        Check(dialog, DlgImportSD::ID_CHECKBOX7); // "<>"
        Fill(dialog, DlgImportSD::ID_TEXTCTRL3, "zzz");
        return wxID_OK;
    }));
    EXPECT_EQ(shownIgnore, "");
    // "<b>1. house</b>, home" loses its tags and the "1. ", and the comma splits the rest into two
    // translations.
    EXPECT_EQ(Natives("haus"), "house|home");
    EXPECT_EQ(Natives("baum"), "tree");
    EXPECT_EQ(data->GetSetting('i', "ignore"), "1. ");
    EXPECT_EQ(data->GetSetting('i', "ignore_start"), " #");
    EXPECT_EQ(refreshes, 1);
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(statuses.back(), "Imported: 2");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Successfully inserted 2 records");
    EXPECT_EQ(ui.messages[0].caption, "Information");
    EXPECT_TRUE(ui.messages[0].Is(MessageIcon::Information));
    EXPECT_EQ(ui.busyDepth, 0);

    // The next opening shows the kept lists and every other option at its default.
    StarDictOptions shown;
    ASSERT_TRUE(Run(folder + "/de.idx", [&](DlgImportSD& dialog) {
        shown = dialog.GetOptions();
        return wxID_OK;
    }));
    EXPECT_EQ(shown.ignore, "1. ");
    EXPECT_EQ(shown.ignoreStart, " #");
    EXPECT_FALSE(shown.ignoreAngleBrackets);
    // The "zzz" typed in the first run is not carried over, unlike the two lists.
    EXPECT_EQ(shown.ignoreTill, "");
    EXPECT_TRUE(shown.ignoreExpressions);
    EXPECT_EQ(ui.messages.back().text, "Successfully inserted 2 records");
    // The translations without the brackets were there already; these are new.
    EXPECT_EQ(Natives("haus"), "house|home|<b>house</b>");
}

TEST_F(ImportStarDictFileTest, CancelStoresNothing)
{
    data->SetSetting('i', "ignore", "kept", true);
    EXPECT_FALSE(Run(folder + "/de.idx", [](DlgImportSD& dialog) {
        // A real edit is made first, so that finding "kept" afterwards shows Cancel discarded it.
        Fill(dialog, DlgImportSD::ID_TEXTCTRL1, "edited");
        return wxID_CANCEL;
    }));
    EXPECT_EQ(data->GetSetting('i', "ignore"), "kept");
    EXPECT_EQ(data->FindWord("haus"), -1);
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(statuses.empty());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ImportStarDictFileTest, MissingArticleFileIsAnError)
{
    std::string index;
    // The index is valid, but no article file is written beside it, so the failure comes from
    // opening the articles.
    StarDictBytes::AppendEntry(index, "w", 0, 1);
    ASSERT_TRUE(StarDictBytes::WriteFile(folder + "/alone.idx", index));
    EXPECT_FALSE(Run(folder + "/alone.idx", [](DlgImportSD& dialog) {
        Fill(dialog, DlgImportSD::ID_TEXTCTRL1, "x");
        return wxID_OK;
    }));
    // Confirming the dialog keeps the list even though the import then fails.
    EXPECT_EQ(data->GetSetting('i', "ignore"), "x");
    EXPECT_EQ(refreshes, 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Can not open file (" + folder + "/alone.dict)");
    EXPECT_EQ(ui.messages[0].caption, "Error");
    EXPECT_EQ(data->FindWord("w"), -1);
}
