/*
 * Checks the StarDict import dialog on its own, with nothing but a parent frame around it. The
 * tests compare labels, defaults and the sizer tree with tables, and find controls by their
 * numeric ids. Values are set by clicks, typing or the dialog's setters and read back in two ways,
 * through the single getters and through GetOptions, which gathers them in one structure. Before
 * any simulated input the dialog has to be put on the screen with ShowWindow; the layout is read
 * without showing it.
 */
#include "dictionary/DlgImportSD.h"
#include "tests/gui/SimulatedInput.h"

#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

class DlgImportSDTest : public ::testing::Test
{
protected:
    void SetUp() override { frame = new wxFrame(nullptr, wxID_ANY, "parent"); }
    // The frame outlives the dialogs, which are locals of the test bodies and already gone when
    // this runs.
    void TearDown() override { frame->Destroy(); }

    // Records a failure naming the id and returns null if the control is absent or of another
    // type, so callers test the pointer before using it.
    template <class T> T* Find(wxWindow& dialog, long id)
    {
        auto* control = dynamic_cast<T*>(dialog.FindWindow(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }

    wxFrame* frame = nullptr;
};

} // namespace

TEST_F(DlgImportSDTest, LabelsAndDefaults)
{
    DlgImportSD dialog(frame, wxID_ANY);
    EXPECT_EQ(dialog.GetTitle(), "Import StarDict");
    EXPECT_FALSE(dialog.HasFlag(wxRESIZE_BORDER));
    EXPECT_TRUE(dialog.HasFlag(wxCLOSE_BOX));

    const std::vector<std::pair<long, wxString>> texts = {
        {DlgImportSD::ID_STATICTEXT1, "Symbols, phrases, words to ignore separated with ';' (example: '1.;2.;I.;II.')"},
        {DlgImportSD::ID_STATICTEXT2, "Ignore lines, starting with (separated with ';')"},
        {DlgImportSD::ID_STATICTEXT3, "Ignore text in brackets"},
        {DlgImportSD::ID_STATICTEXT4, "Ignore till text"},
    };
    for (const auto& t : texts) {
        // A missing label was already recorded by Find; skipping it lets the remaining labels be
        // checked.
        if (auto* label = Find<wxStaticText>(dialog, t.first)) {
            EXPECT_EQ(label->GetLabel(), t.second);
        }
    }
    // Ties a box to its label, its default and the getter that must report it. The getter is a
    // pointer to a member function, so one loop can call a different one for each row.
    struct Check
    {
        long id;
        wxString label;
        bool checked;
        bool (DlgImportSD::*getter)() const;
    };
    const std::vector<Check> checks = {
        {DlgImportSD::ID_CHECKBOX1, "Ignore if first word in translation equals with foreign word", false,
         &DlgImportSD::IsIgnoreFirstWordInTranslation},
        {DlgImportSD::ID_CHECKBOX2, "Change foreign word if first word in translation is similar with foreign",
         false, &DlgImportSD::IsChangeForeignIfSimilar},
        {DlgImportSD::ID_CHECKBOX3, "Ignore if first word in line equals with foreign word", false,
         &DlgImportSD::IsIgnoreFirstWordInLine},
        {DlgImportSD::ID_CHECKBOX4, "()", false, &DlgImportSD::IsIgnoreRoundBrackets},
        {DlgImportSD::ID_CHECKBOX5, "[]", false, &DlgImportSD::IsIgnoreSquareBrackets},
        {DlgImportSD::ID_CHECKBOX6, "{}", false, &DlgImportSD::IsIgnoreCurlyBrackets},
        {DlgImportSD::ID_CHECKBOX7, "<>", false, &DlgImportSD::IsIgnoreAngleBrackets},
        {DlgImportSD::ID_CHECKBOX8, "Change foreign word to lower case", false, &DlgImportSD::IsForeignToLower},
        {DlgImportSD::ID_CHECKBOX9, "Change translation to lower case", false, &DlgImportSD::IsTranslationToLower},
        {DlgImportSD::ID_CHECKBOX10, "Ignore expressions", true, &DlgImportSD::IsIgnoreExpressions},
        {DlgImportSD::ID_CHECKBOX11, "Apply options to foreign word", false, &DlgImportSD::IsApplyToForeign},
    };
    // Clicks need real positions on the screen, so the dialog is shown before the loop.
    ASSERT_TRUE(SimulatedInput::ShowWindow(&dialog));
    for (const Check& c : checks) {
        auto* box = Find<wxCheckBox>(dialog, c.id);
        if (!box)
            continue;
        EXPECT_EQ(box->GetLabel(), c.label);
        EXPECT_EQ(box->GetValue(), c.checked) << c.label;
        EXPECT_EQ((dialog.*c.getter)(), c.checked) << c.label;
        // Each getter reads its own box, clicked.
        ASSERT_TRUE(SimulatedInput::SetCheck(box, !c.checked)) << c.label;
        // Boxes already handled stay flipped, which exposes crossed wires. A getter that reads an
        // earlier box or a later one is wrong either before the click or after it.
        EXPECT_EQ((dialog.*c.getter)(), !c.checked) << c.label;
    }
    for (long id : {DlgImportSD::ID_TEXTCTRL1, DlgImportSD::ID_TEXTCTRL2, DlgImportSD::ID_TEXTCTRL3}) {
        if (auto* box = Find<wxTextCtrl>(dialog, id)) {
            EXPECT_EQ(box->GetValue(), "");
        }
    }
    EXPECT_NE(dialog.FindWindow(wxID_OK), nullptr);
    EXPECT_NE(dialog.FindWindow(wxID_CANCEL), nullptr);
    EXPECT_EQ(dialog.GetMinSize(), dialog.GetSize());

    // The loop has left each box at the opposite of its default. The ten that began clear are now
    // set, and "Ignore expressions", the only one that began set, is clear.
    const StarDictOptions all = dialog.GetOptions();
    EXPECT_TRUE(all.ignoreFirstWordInTranslation && all.changeForeignIfSimilar && all.ignoreFirstWordInLine &&
                all.ignoreRoundBrackets && all.ignoreSquareBrackets && all.ignoreCurlyBrackets &&
                all.ignoreAngleBrackets && all.foreignToLower && all.translationToLower && all.applyToForeign);
    EXPECT_FALSE(all.ignoreExpressions);
}

TEST_F(DlgImportSDTest, TextsComeBackUntrimmedAndFillingSendsNoEvent)
{
    DlgImportSD dialog(frame, wxID_ANY);
    int changes = 0;
    // Text events are command events and travel up to the parent, so one handler on the dialog
    // hears its text boxes.
    dialog.Bind(wxEVT_TEXT, [&](wxCommandEvent&) { ++changes; });
    dialog.SetIgnore(" 1.;2. ");
    dialog.SetIgnoreStart("#; ");
    // Checked before anything is typed, because typing raises the same event and would add to the
    // count.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(dialog.GetIgnore(), " 1.;2. ");
    EXPECT_EQ(dialog.GetIgnoreStart(), "#; ");
    auto* till = Find<wxTextCtrl>(dialog, DlgImportSD::ID_TEXTCTRL3);
    ASSERT_NE(till, nullptr);
    ASSERT_TRUE(SimulatedInput::ShowWindow(&dialog));
    SimulatedInput::TypeOver(till, "  => ");
    // Stops here if the typing itself failed, so that a later mismatch points to the getter and
    // not to the simulated input.
    ASSERT_EQ(till->GetValue(), "  => ");
    EXPECT_EQ(dialog.GetIgnoreTill(), "  => ");
    const StarDictOptions o = dialog.GetOptions();
    EXPECT_EQ(o.ignore, " 1.;2. ");
    EXPECT_EQ(o.ignoreStart, "#; ");
    EXPECT_EQ(o.ignoreTill, "  => ");
    // Untouched in this test, so the default reaches the options as well.
    EXPECT_TRUE(o.ignoreExpressions);
}

TEST_F(DlgImportSDTest, ShowModalGivesTheButton)
{
    for (int answer : {wxID_OK, wxID_CANCEL}) {
        DlgImportSD dialog(frame, wxID_ANY);
        int result = 0;
        // The macro intercepts the modal call and dismisses the dialog with the expected button,
        // so nobody has to press it. A new dialog is made for each answer.
        wxTEST_DIALOG(result = dialog.ShowModal(), wxExpectDismissableModal<DlgImportSD>(answer));
        EXPECT_EQ(result, answer);
    }
}

TEST_F(DlgImportSDTest, LayoutInItsOrder)
{
    DlgImportSD dialog(frame, wxID_ANY);
    wxSizer* top = dialog.GetSizer();
    ASSERT_NE(top, nullptr);
    struct Item
    {
        long id; // 0 for a sizer
        int proportion;
        int flags;
        int border;
    };
    // Borders on three sides only: a label leaves its lower side open to the text box that follows
    // it.
    const int lrt = wxLEFT | wxRIGHT | wxTOP;
    // The place in this table is the item's index in the top sizer. The entries without an id are
    // nested sizers: index 7 is the grid of brackets, 8 is the row for "Ignore till text" and 13
    // closes the dialog. The second check box alone has proportion 1, so it takes any spare
    // height.
    const std::vector<Item> items = {
        {DlgImportSD::ID_STATICTEXT1, 0, lrt, 5},
        {DlgImportSD::ID_TEXTCTRL1, 0, wxALL | wxEXPAND, 5},
        {DlgImportSD::ID_STATICTEXT2, 0, lrt, 5},
        {DlgImportSD::ID_TEXTCTRL2, 0, wxALL | wxEXPAND, 5},
        {DlgImportSD::ID_CHECKBOX1, 0, wxALL, 5},
        {DlgImportSD::ID_CHECKBOX2, 1, wxALL, 5},
        {DlgImportSD::ID_CHECKBOX3, 0, wxALL, 5},
        {0, 0, 0, 0},
        {0, 0, wxEXPAND, 0},
        {DlgImportSD::ID_CHECKBOX8, 0, wxALL, 5},
        {DlgImportSD::ID_CHECKBOX9, 0, wxALL, 5},
        {DlgImportSD::ID_CHECKBOX10, 0, wxALL, 5},
        {DlgImportSD::ID_CHECKBOX11, 0, wxALL, 5},
        {0, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5},
    };
    // Must hold before the loop, which fetches an item for each row of the table and uses it
    // without a null check.
    ASSERT_EQ(top->GetItemCount(), items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        wxSizerItem* item = top->GetItem(i);
        if (items[i].id) {
            ASSERT_NE(item->GetWindow(), nullptr) << i;
            EXPECT_EQ(item->GetWindow()->GetId(), items[i].id) << i;
        } else {
            EXPECT_NE(item->GetSizer(), nullptr) << i;
        }
        EXPECT_EQ(item->GetProportion(), items[i].proportion) << i;
        EXPECT_EQ(item->GetFlag(), items[i].flags) << i;
        EXPECT_EQ(item->GetBorder(), items[i].border) << i;
    }

    auto* grid = dynamic_cast<wxFlexGridSizer*>(top->GetItem(size_t(7))->GetSizer());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetCols(), 2);
    // The grid fills row by row in two columns, and 0 stands for a spacer. The label is therefore
    // beside "()", and the spacers on the left keep the other three boxes in the second column.
    const std::vector<long> cells = {DlgImportSD::ID_STATICTEXT3, DlgImportSD::ID_CHECKBOX4, 0,
                                     DlgImportSD::ID_CHECKBOX5,   0, DlgImportSD::ID_CHECKBOX6,
                                     0,                           DlgImportSD::ID_CHECKBOX7};
    ASSERT_EQ(grid->GetItemCount(), cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        wxSizerItem* cell = grid->GetItem(i);
        if (cells[i]) {
            ASSERT_NE(cell->GetWindow(), nullptr) << i;
            EXPECT_EQ(cell->GetWindow()->GetId(), cells[i]) << i;
            EXPECT_EQ(cell->GetFlag(), wxALL) << i;
            EXPECT_EQ(cell->GetBorder(), 5) << i;
        } else {
            EXPECT_TRUE(cell->IsSpacer()) << i;
        }
    }

    wxSizer* till = top->GetItem(size_t(8))->GetSizer();
    ASSERT_NE(till, nullptr);
    ASSERT_EQ(till->GetItemCount(), 2u);
    // The cast picks the overload that takes an index; a bare 0 could also be read as a null
    // window or sizer pointer.
    EXPECT_EQ(till->GetItem(size_t(0))->GetWindow()->GetId(), DlgImportSD::ID_STATICTEXT4);
    EXPECT_EQ(till->GetItem(size_t(1))->GetWindow()->GetId(), DlgImportSD::ID_TEXTCTRL3);
    // The text box takes the width that the label leaves over.
    EXPECT_EQ(till->GetItem(size_t(1))->GetProportion(), 1);
    EXPECT_EQ(till->GetItem(size_t(1))->GetFlag(), wxALL | wxEXPAND);
}
