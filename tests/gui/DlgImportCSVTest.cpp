/*
 * Tests the CSV import from the dialog's preview up to the words that reach the data. Most tests
 * write a file byte by byte, open the dialog on it, drive the controls with simulated input and
 * compare the preview, which Rows turns into strings, with the expected text. The preview runs
 * upwards, with the first line read at the bottom, and holds at most ten rows. The last two tests
 * call RunCsvDictionaryImport, once with a callback that answers for the dialog and once with the
 * dialog shown modally, and check the count returned, the messages and the refreshes.
 */
#include "dictionary/CsvDictionaryImport.h"
#include "dictionary/DlgImportCSV.h"

#include "tests/gui/ModalRun.h"
#include "tests/gui/SimulatedInput.h"
#include "tests/support/DataTest.h"

#include <wx/choice.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/testing.h>

namespace {

class DlgImportCSVTest : public DataTest
{
protected:
    // The bytes go to the file as given, so a test decides on its encoding, byte order mark and
    // line ends. Writing again under the same name replaces the file beneath an open dialog. A
    // failed write is recorded, but the path is returned all the same.
    wxString Write(const std::string& bytes, const wxString& name = "words.csv")
    {
        const wxString path = home.Path() + "/" + name;
        EXPECT_TRUE(WriteBytes(path, bytes));
        return path;
    }

    static wxArrayString Titles()
    {
        wxArrayString titles;
        titles.Add("Foreign");
        titles.Add("Native");
        titles.Add("Group");
        return titles;
    }

    // A control that is missing or of another type records a failure with its name and yields
    // null; the test is not stopped here.
    template <class T> static T* Find(wxWindow& dialog, const char* name)
    {
        T* control = dynamic_cast<T*>(dialog.FindWindow(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // The preview from its top row down, a row as "a|b|c".
    static std::vector<std::string> Rows(wxWindow& dialog)
    {
        std::vector<std::string> rows;
        auto* list = Find<wxListCtrl>(dialog, "preview");
        for (int row = 0; row < list->GetItemCount(); ++row) {
            std::string text;
            // The bar goes before each column but the first, so a row of three columns has two
            // bars even when fields are empty, as in "x,y|z|".
            for (int column = 0; column < list->GetColumnCount(); ++column)
                text += (column ? "|" : "") + list->GetItemText(row, column).utf8_string();
            rows.push_back(text);
        }
        return rows;
    }

    // The controls are driven on the dialog as shown, which the first of
    // them puts on the screen.
    static void Shown(wxWindow& dialog)
    {
        if (!dialog.IsShownOnScreen()) {
            ASSERT_TRUE(SimulatedInput::ShowWindow(&dialog));
        }
    }

    static void Choose(wxWindow& dialog, const char* name, int item)
    {
        Shown(dialog);
        ASSERT_TRUE(SimulatedInput::Choose(Find<wxChoice>(dialog, name), item)) << name;
    }

    // The row counts from 1, as the spin control does; GetFromRow gives one less.
    static void SetRow(wxWindow& dialog, int row)
    {
        Shown(dialog);
        ASSERT_TRUE(SimulatedInput::StepTo(Find<wxSpinCtrl>(dialog, "fromRow"), row));
    }

    static void Pick(wxWindow& dialog, const char* name)
    {
        Shown(dialog);
        ASSERT_TRUE(SimulatedInput::Pick(Find<wxRadioButton>(dialog, name))) << name;
    }
};

// Lines(1, 2, ",") gives "w1,n1,g" and "w2,n2,g", each ended by a newline. A range with from above
// to gives an empty string.
std::string Lines(int from, int to, const char* separator)
{
    std::string text;
    for (int i = from; i <= to; ++i)
        text += "w" + std::to_string(i) + separator + "n" + std::to_string(i) + separator + "g" + "\n";
    return text;
}

} // namespace

TEST_F(DlgImportCSVTest, OpensWithItsDefaultsAndPreviewsAtSemicolons)
{
    DlgImportCSV dialog(nullptr, wxID_ANY, Write("a;b,c;g;extra\nx,y;z\n"), Titles());
    EXPECT_EQ(dialog.GetTitle(), "Import CSV");
    EXPECT_EQ(dialog.GetSize(), dialog.GetMinSize());

    auto* charset = Find<wxChoice>(dialog, "charset");
    ASSERT_EQ(charset->GetCount(), 2u);
    EXPECT_EQ(charset->GetString(0), "Local");
    EXPECT_EQ(charset->GetString(1), "UTF-8");
    EXPECT_EQ(charset->GetSelection(), 0);
    EXPECT_EQ(dialog.GetCharset(), CsvCharset::Local);

    auto* spin = Find<wxSpinCtrl>(dialog, "fromRow");
    EXPECT_EQ(spin->GetValue(), 1);
    EXPECT_EQ(spin->GetMin(), 1);
    EXPECT_EQ(spin->GetMax(), 20);
    // The control shows row 1 while the getter returns the index 0.
    EXPECT_EQ(dialog.GetFromRow(), 0);

    // The toolkit would have checked "Tab", the first of the group.
    EXPECT_FALSE(Find<wxRadioButton>(dialog, "tab")->GetValue());
    EXPECT_FALSE(Find<wxRadioButton>(dialog, "comma")->GetValue());
    EXPECT_TRUE(Find<wxRadioButton>(dialog, "semicolon")->GetValue());
    EXPECT_FALSE(Find<wxRadioButton>(dialog, "space")->GetValue());
    EXPECT_EQ(dialog.GetSeparator(), ';');

    auto* delimiter = Find<wxChoice>(dialog, "delimiter");
    ASSERT_EQ(delimiter->GetCount(), 2u);
    EXPECT_EQ(delimiter->GetString(0), "\"");
    EXPECT_EQ(delimiter->GetString(1), "'");
    EXPECT_EQ(dialog.GetDelimiter(), '"');

    auto* list = Find<wxListCtrl>(dialog, "preview");
    ASSERT_EQ(list->GetColumnCount(), 3);
    for (int column = 0; column < 3; ++column) {
        wxListItem item;
        // The mask names the attributes GetColumn is to fill in; without it the title would not be
        // fetched.
        item.SetMask(wxLIST_MASK_TEXT);
        ASSERT_TRUE(list->GetColumn(column, item));
        EXPECT_EQ(item.GetText(), Titles()[column]);
        EXPECT_GE(list->GetColumnWidth(column), list->GetTextExtent(Titles()[column]).x);
    }
    // The file's first line is the lower row. Its fourth field has no column and is dropped, while
    // the second line has only two fields and leaves its last column empty. The commas stay in the
    // text because the cut is at semicolons.
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"x,y|z|", "a|b,c|g"}));
}

// Shown for real: every cell's text fits its column and every row the list,
// with no scrolling, and the dialog stays on the screen.
TEST_F(DlgImportCSVTest, PreviewShowsEveryRowAndCellWhole)
{
    std::string lines;
    for (int i = 1; i <= 8; ++i)
        lines += "Donaudampfschifffahrtsgesellschaft " + std::to_string(i) +
                 ";the company of the steam ships on the Danube;river words\n";
    const wxString narrow = Write("a;b\n", "narrow.csv");
    const wxString wide = Write(lines);
    // A field far wider than the screen: its column gives way, the others keep theirs.
    const wxString huge = Write(std::string(600, 'x') + ";short;g\n", "huge.csv");
    auto* parent = new wxFrame(nullptr, wxID_ANY, "parent", wxPoint(50, 50), wxSize(400, 300));
    SimulatedInput::ShowWindow(parent);
    const wxRect screen = wxDisplay(0u).GetClientArea();
    for (const wxString& path : {narrow, wide, huge}) {
        SCOPED_TRACE(path.utf8_string());
        DlgImportCSV dialog(parent, wxID_ANY, path, Titles());
        RunModal(dialog, [&] {
            // The lambda runs within the modal loop, so it waits for the window and then lets the
            // layout settle before measuring.
            ASSERT_TRUE(SimulatedInput::WaitUntil([&] { return dialog.IsShownOnScreen(); }));
            SimulatedInput::Settle(100);
            auto* list = Find<wxListCtrl>(dialog, "preview");
            // Without this check an empty preview would pass, as the loops below would have
            // nothing to measure.
            ASSERT_GT(list->GetItemCount(), 0);
            EXPECT_TRUE(screen.Contains(dialog.GetScreenRect()));
            int columnsWidth = 0;
            for (int column = 0; column < list->GetColumnCount(); ++column)
                columnsWidth += list->GetColumnWidth(column);
            // Columns that together fit the client width need no horizontal scrolling.
            EXPECT_LE(columnsWidth, list->GetClientSize().x);
            for (int row = 0; row < list->GetItemCount(); ++row) {
                wxRect rect;
                ASSERT_TRUE(list->GetItemRect(row, rect));
                EXPECT_LE(rect.GetBottom(), list->GetClientSize().y) << "row " << row;
                for (int column = 0; column < list->GetColumnCount(); ++column) {
                    const wxString text = list->GetItemText(row, column);
                    // The field of 600 characters is left out, as it is the one that may be cut;
                    // its short neighbours are still measured.
                    if (text.length() < 100) {
                        EXPECT_GT(list->GetColumnWidth(column), list->GetTextExtent(text).x) << text.utf8_string();
                    }
                }
            }
            // The huge column is squeezed but stays useful: wider than 300 pixels and narrower
            // than the screen.
            if (path == huge) {
                EXPECT_GT(list->GetColumnWidth(0), 300);
                EXPECT_LT(list->GetColumnWidth(0), screen.width);
            }
        });
    }
    // The frame goes last, after each dialog that had it as parent has left its scope.
    parent->Destroy();
}

TEST_F(DlgImportCSVTest, PreviewFollowsStartRowAndSeparator)
{
    DlgImportCSV dialog(nullptr, wxID_ANY, Write(Lines(1, 15, ",")), Titles());
    // Cut at semicolons, each line is one field.
    std::vector<std::string> rows = Rows(dialog);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.front(), "w10,n10,g||");
    EXPECT_EQ(rows.back(), "w1,n1,g||");

    Pick(dialog, "comma");
    EXPECT_EQ(dialog.GetSeparator(), ',');
    rows = Rows(dialog);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.front(), "w10|n10|g");
    EXPECT_EQ(rows.back(), "w1|n1|g");

    SetRow(dialog, 3);
    EXPECT_EQ(dialog.GetFromRow(), 2);
    rows = Rows(dialog);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.front(), "w12|n12|g");
    EXPECT_EQ(rows.back(), "w3|n3|g");

    SetRow(dialog, 10);
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"w15|n15|g", "w14|n14|g", "w13|n13|g", "w12|n12|g",
                                                      "w11|n11|g", "w10|n10|g"}));
    // Row 16 is one past the last line but within the control's maximum of 20; it gives an empty
    // preview and no error.
    SetRow(dialog, 16);
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{}));

    // Back to the first row, or the preview would stay empty and show nothing about the separators
    // that follow.
    SetRow(dialog, 1);
    Pick(dialog, "tab");
    EXPECT_EQ(dialog.GetSeparator(), '\t');
    Pick(dialog, "space");
    EXPECT_EQ(dialog.GetSeparator(), ' ');
    EXPECT_EQ(Rows(dialog).back(), "w1,n1,g||");
}

TEST_F(DlgImportCSVTest, DelimiterAndCharacterSetReadTheFileAgain)
{
    const wxString path = Write("'a;b';c\n");
    DlgImportCSV dialog(nullptr, wxID_ANY, path, Titles());
    // With the default delimiter the apostrophes are ordinary characters, so the semicolon between
    // them cuts the field.
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"'a|b'|c"}));
    Choose(dialog, "delimiter", 1);
    EXPECT_EQ(dialog.GetDelimiter(), '\'');
    // Now the apostrophes enclose one field: they are removed, the semicolon inside is kept and c
    // moves to the second column.
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"a;b|c|"}));

    // Every switch reads the file again, in the character set now chosen.
    Write("K\xc3\xa4se;cheese\n");
    // The path now holds other bytes, so the expected row can only come from a new read, not from
    // text kept since opening.
    Choose(dialog, "charset", 1);
    EXPECT_EQ(dialog.GetCharset(), CsvCharset::Utf8);
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"Käse|cheese|"}));

    // Bytes that are not UTF-8 show no rows rather than the old ones.
    Write("K\xe4se;cheese\n");
    // The byte E4 followed by "s" is no valid UTF-8. The preview is expected to be empty under
    // Local too, so this step needs a local character set that cannot decode the byte either.
    Choose(dialog, "charset", 0);
    EXPECT_EQ(dialog.GetCharset(), CsvCharset::Local);
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{}));
    Choose(dialog, "charset", 1);
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{}));
}

TEST_F(DlgImportCSVTest, ByteOrderMarkAndControlCharactersAreNotShown)
{
    // The mark's three bytes open the file and must not become part of "haus", though UTF-8 has
    // not been chosen. The tab inside the quoted field is shown as a space.
    DlgImportCSV dialog(nullptr, wxID_ANY, Write("\xEF\xBB\xBFhaus;\"house\thome\"\n"), Titles());
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"haus|house home|"}));
}

TEST_F(DlgImportCSVTest, PreviewShowsTheStartOfLongFieldsAndReadsOnlyItsRows)
{
    // A field of two million characters shows its first few hundred; the
    // bad byte after the rows shown is the import's to find.
    std::string wide;
    // Each character takes two bytes, so this one field has four million bytes.
    for (int i = 0; i < 2000000; ++i)
        wide += "\xC3\xA9";
    DlgImportCSV dialog(nullptr, wxID_ANY, Write(wide + ";b\n" + Lines(2, 12, ";") + "\xFF\n"), Titles());
    const std::vector<std::string> rows = Rows(dialog);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.front(), "w10|n10|g");
    std::string shown;
    // The cut is after 300 characters, which are 600 bytes here; a cut that counted bytes would
    // give half the text.
    for (int i = 0; i < 300; ++i)
        shown += "\xC3\xA9";
    EXPECT_EQ(rows.back(), shown + "|b|");
}

TEST_F(DlgImportCSVTest, MissingFileShowsNothing)
{
    DlgImportCSV dialog(nullptr, wxID_ANY, home.Path() + "/none.csv", Titles());
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{}));
    // Switching the character set makes the dialog try the missing file again, which must leave
    // the preview empty as well.
    Choose(dialog, "charset", 1);
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{}));
}

TEST_F(DlgImportCSVTest, WholeImportReportsAndRefreshesOnce)
{
    const wxString path = Write("Foreign,Native,Group\nhaus,\"house, home\",Nouns\nrot,red\n");
    int refreshes = 0;
    const auto refresh = [&] { ++refreshes; };
    // Builds the callback that stands in for showing the dialog: it sets the separator and the
    // start row, then returns the given button. The inner lambda copies its values because it
    // outlives this call's parameters.
    const auto answer = [](int result, const char* separator, int row) {
        return [=](DlgImportCSV& dialog) {
            Pick(dialog, separator);
            SetRow(dialog, row);
            return result;
        };
    };

    // Row 2 skips the titles. The count is of lines, not of translations: two lines give 2,
    // although the quoted "house, home" alone becomes two natives of "haus".
    EXPECT_EQ(RunCsvDictionaryImport(nullptr, path, refresh, answer(wxID_OK, "comma", 2)), 2);
    EXPECT_EQ(refreshes, 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Successfully inserted 2 records");
    EXPECT_EQ(ui.messages[0].caption, "Information");
    EXPECT_TRUE(ui.messages[0].Is(MessageIcon::Information));
    const int haus = data->FindWord("haus");
    EXPECT_NE(data->FindNative(haus, "house"), -1);
    EXPECT_NE(data->FindNative(haus, "home"), -1);
    EXPECT_EQ(data->CountNatives(haus), 2);
    EXPECT_EQ(data->FindWord("Foreign"), -1);
    // The busy state was entered at least once and has been left again.
    EXPECT_EQ(ui.busyDepth, 0);
    EXPECT_GT(ui.busyCalls, 0);

    // The same file again adds nothing.
    EXPECT_EQ(RunCsvDictionaryImport(nullptr, path, refresh, answer(wxID_OK, "comma", 2)), 0);
    EXPECT_EQ(refreshes, 2);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text, "Successfully inserted 0 records");

    // Cancel imports nothing and shows nothing, but the page is refreshed.
    ui.messages.clear();
    // The start row is 1 here, so an import in spite of Cancel would add the title "Foreign" as a
    // word, which is looked for below.
    EXPECT_EQ(RunCsvDictionaryImport(nullptr, path, refresh, answer(wxID_CANCEL, "comma", 1)), -1);
    EXPECT_EQ(refreshes, 3);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(data->FindWord("Foreign"), -1);

    // A file that cannot be decoded is an error, never a count.
    const wxString latin1 = Write("K\xe4se,cheese\n", "latin1.csv");
    // The result is -1 as for Cancel; the error message is what tells the two apart.
    EXPECT_EQ(RunCsvDictionaryImport(nullptr, latin1, refresh, answer(wxID_OK, "comma", 1)), -1);
    EXPECT_EQ(refreshes, 4);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Can not read file (" + latin1 + ")");
    EXPECT_EQ(ui.messages[0].caption, "Error");
    EXPECT_TRUE(ui.messages[0].Is(MessageIcon::Error));
}

TEST_F(DlgImportCSVTest, DialogShownByTheProgramIsModal)
{
    const wxString path = Write("a;b\n");
    int result = 0;
    // Without a callback the dialog is shown modally. The macro catches it, dismisses it with the
    // given button and fails if no such dialog appears. The default semicolon already fits the
    // file, so one record goes in.
    wxTEST_DIALOG(result = RunCsvDictionaryImport(nullptr, path), wxExpectDismissableModal<DlgImportCSV>(wxID_OK));
    EXPECT_EQ(result, 1);
    wxTEST_DIALOG(result = RunCsvDictionaryImport(nullptr, path), wxExpectDismissableModal<DlgImportCSV>(wxID_CANCEL));
    EXPECT_EQ(result, -1);
    // The single message is from the accepted run; the cancelled one added none.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Successfully inserted 1 records");
}
