// The Groups page inside the real main window, driven by simulated clicks and keys.
#include "dictionary/WordGroup.h"
#include "tests/gui/MainFrameFixture.h"
#include "tests/gui/SimulatedInput.h"

#include <wx/aui/auibook.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/fdrepdlg.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <clocale>
#include <ostream>
#include <string>
#include <vector>

// GoogleTest looks for PrintTo in the namespace of the printed type. wxString is global, so this
// overload has to stay outside the unnamed namespace below. With it, a failed comparison shows the
// text quoted and in UTF-8.
inline void PrintTo(const wxString& s, std::ostream* os)
{
    *os << '"' << s.ToStdString(wxConvUTF8) << '"';
}

namespace {

// The tests put their answers into dialogs.files, send real mouse and key events to the page, then
// read back its boxes and lists, the messages recorded in ui and the course in theData. Expected
// counts rest on the four words SetUp adds: in a loaded text these are known, and a word such as
// "dog" is unknown.
class WordGroupTest : public MainFrameFixture
{
protected:
    // The words and the "cut" setting go into the course before Build, so the page starts from
    // them. The window must be on screen before its tab can be clicked, and only then is the
    // current page a WordGroup. A fatal failure in here keeps the test body from running.
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        for (const wchar_t* word : {L"the", L"cat", L"člověk", L"über"})
            theData->AddWord(ToUtf8(word));
        theData->SetSetting('g', "cut", "ing;s", false);
        Build();
        ShowWindow();
        ClickTab("Groups");
        page = dynamic_cast<WordGroup*>(Notebook()->GetCurrentPage());
        ASSERT_NE(page, nullptr);
    }

    // Lets the toolkit deliver the simulated input and draw.
    static void Settle()
    {
        // Twelve rounds of 4 ms give about 50 ms. Simulated events arrive through the window
        // system after the call that sent them has returned, so one single yield could come too
        // early.
        for (int i = 0; i < 12; ++i) {
            wxMilliSleep(4);
            wxYield();
        }
    }

    // An offset counts from the window's top left corner; wxDefaultPosition stands for no offset
    // and gives the centre. The window must be shown and not covered at that point, because the
    // click goes to the screen position, not to the window object. On a null window the failure
    // ends only this helper, and the calling test goes on.
    void ClickAt(wxWindow* window, wxPoint offset = wxDefaultPosition, bool twice = false)
    {
        ASSERT_NE(window, nullptr);
        const wxRect rect = window->GetScreenRect();
        const wxPoint where = offset == wxDefaultPosition
                                  ? wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2)
                                  : rect.GetPosition() + offset;
        simulator.MouseMove(where);
        Settle();
        if (twice)
            simulator.MouseDblClick();
        else
            { simulator.MouseDown(); Settle(); simulator.MouseUp(); }
        Settle();
    }

    // Finds the tab by its caption, so the tests don't depend on the order of the pages.
    void ClickTab(const wxString& caption)
    {
        wxAuiNotebook* notebook = Notebook();
        for (size_t i = 0; i < notebook->GetPageCount(); ++i) {
            if (notebook->GetPageText(i) == caption) {
                ASSERT_TRUE(TabClick::Click(notebook, i)) << caption.utf8_string();
                return;
            }
        }
        FAIL() << "no tab " << caption.utf8_string();
    }

    // Searches below the page only, since other pages use the same kind of control names. A
    // missing control, or one of another type, gives null and a recorded failure. It is EXPECT
    // because ASSERT can't be used in a function that returns a value.
    template <typename T> T* Control(const char* name)
    {
        T* control = dynamic_cast<T*>(wxWindow::FindWindowByName(name, page));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    wxTextCtrl* PathBox() { return Control<wxTextCtrl>("ID_TEXTCTRL1"); }
    wxTextCtrl* TextBox() { return Control<wxTextCtrl>("ID_TEXTCTRL2"); }
    wxComboBox* GroupBox() { return Control<wxComboBox>("ID_COMBOBOX1"); }
    wxTextCtrl* CutBox() { return Control<wxTextCtrl>("ID_TEXTCTRL3"); }
    wxTextCtrl* ExcludeBox() { return Control<wxTextCtrl>("ID_TEXTCTRL4"); }
    wxListBox* KeepList() { return Control<wxListBox>("ID_LISTBOX1"); }
    wxListBox* AddList() { return Control<wxListBox>("ID_LISTBOX2"); }
    void Press(const char* button) { ClickAt(Control<wxWindow>(button)); }

    // Replaces a box's text by typing: select all, then the keys.
    void TypeInto(wxWindow* box, const wxString& text)
    {
        // The click gives the box the keyboard focus, without which the keys would go elsewhere.
        // Delete does the clearing by itself when the new text is empty, as no further key is sent
        // then.
        ClickAt(box);
        simulator.Char('a', wxMOD_CONTROL);
        simulator.Char(WXK_DELETE);
        if (!text.empty())
            simulator.Text(text.utf8_str());
        Settle();
    }

    // A row of a list, clicked where it is drawn (rows are about 23 pixels high).
    void ClickRow(wxListBox* list, int row, bool twice = false)
    {
        // Row 0 is clicked at y = 12 and row 1 at y = 35, near the middle of each. The list must
        // not be scrolled, as the sum counts from its top edge.
        ClickAt(list, wxPoint(30, 12 + 23 * row), twice);
    }

    // Takes the common base class, so that it reads both the list boxes and the drop-down entries
    // of the group box. The rows keep their shown order, which the comparisons therefore check
    // too.
    static std::vector<wxString> Rows(wxControlWithItems* list)
    {
        std::vector<wxString> rows;
        for (unsigned i = 0; i < list->GetCount(); ++i)
            rows.push_back(list->GetString(i));
        return rows;
    }

    wxString WriteFile(const char* name, const std::string& bytes)
    {
        const wxString path = home.Path() + "/" + name;
        EXPECT_TRUE(WriteBytes(path, bytes));
        return path;
    }

    // The open find dialog of the page, if any.
    wxFindReplaceDialog* FindDialog()
    {
        // A closed dialog can stay in this global list until the toolkit deletes it, so only a
        // shown one counts.
        for (wxWindow* window : wxTopLevelWindows) {
            if (auto* dialog = dynamic_cast<wxFindReplaceDialog*>(window); dialog && dialog->IsShown())
                return dialog;
        }
        return nullptr;
    }
    // Looks at direct children only and returns the first match. An empty label matches any
    // control of the type, which is how the query box is found.
    template <typename T> T* DialogControl(wxWindow* dialog, const wxString& label)
    {
        for (wxWindow* child : dialog->GetChildren()) {
            if (auto* control = dynamic_cast<T*>(child); control && (label.empty() || control->GetLabel() == label))
                return control;
        }
        return nullptr;
    }
    // Types query into the find dialog and presses its Find button.
    void FindInDialog(const wxString& query)
    {
        wxFindReplaceDialog* dialog = FindDialog();
        ASSERT_NE(dialog, nullptr);
        // The click below needs the dialog's final place on the screen, so wait until it is really
        // there.
        ASSERT_TRUE(TabClick::WaitFor([dialog] { return dialog->IsShownOnScreen(); }));
        wxTextCtrl* box = DialogControl<wxTextCtrl>(dialog, wxEmptyString);
        ASSERT_NE(box, nullptr);
        // Without a window manager the new dialog never gets the keyboard, so
        // the query is put in as the learner's typing would leave it.
        if (box->GetValue() != query)
            box->SetValue(query);
        Settle();
        ClickAt(dialog->FindWindow(wxID_FIND));
    }
    // Gives the selected text and its start, such as "cat@17", so that equal words at different
    // places can be told apart.
    wxString Selection()
    {
        long from = 0, to = 0;
        TextBox()->GetSelection(&from, &to);
        return TextBox()->GetRange(from, to) + wxString::Format("@%ld", from);
    }
    // Returns the messages since the last call as "caption: text" and empties the record. Some
    // tests call it just to drop the messages of their preparation.
    std::vector<wxString> Messages()
    {
        std::vector<wxString> texts;
        for (const auto& message : ui.messages)
            texts.push_back(message.caption + ": " + message.text);
        ui.messages.clear();
        return texts;
    }
    // The position starts before the first link, and each NextGroupOf moves it on until it returns
    // false. The course is a parameter so that a reread course can be checked as well as the open
    // one.
    std::vector<wxString> GroupsOf(CData& course, const wxString& word)
    {
        std::vector<wxString> names;
        LinkPosition it;
        while (course.NextGroupOf(it, course.FindWord(ToUtf8(word))))
            names.push_back(FromUtf8(course.GetGroupName(it.Id())));
        return names;
    }

    // A Windows-1252 file with CR LF line ends, chosen with "...".
    wxString LoadBook()
    {
        // The last literal is split because a hex escape takes every hex digit that follows:
        // unsplit, \xDC would swallow the "be" of "ber". The file name must be queued before the
        // button is pressed, since the file dialog asks for it during the click.
        const wxString path = WriteFile("book.txt", "The cat, the CAT; the dog.\r\nCaf\xE9 dog \xDC" "ber 42");
        dialogs.files.push_back(path);
        Press("ID_BUTTON1");
        return path;
    }
    void GroupAs(const wxString& name)
    {
        TypeInto(GroupBox(), name);
        Press("ID_BUTTON3");
    }

    const wxString BookText = L"The cat, the CAT; the dog.\nCafé dog Über 42";
    wxUIActionSimulator simulator;
    // Owned by the main window, so it must not be used once a test has closed the frame.
    WordGroup* page = nullptr;
};

TEST_F(WordGroupTest, TypingIntoTheCutBoxStoresTheSetting)
{
    EXPECT_EQ(CutBox()->GetValue(), "ing;s");
    TypeInto(CutBox(), "");
    EXPECT_EQ(theData->GetSetting('g', "cut"), "");
    TypeInto(ExcludeBox(), "*x");
    EXPECT_EQ(theData->GetSetting('g', "exclude"), "*x");
}

TEST_F(WordGroupTest, ChosenFileIsDecodedIntoTheTextBox)
{
    const wxString path = LoadBook();
    ASSERT_EQ(dialogs.fileFilters.size(), 1u);
    EXPECT_EQ(dialogs.fileFilters[0], "Word files|*.txt;*.srt;*.sub|Text files (*.txt)|*.txt|SubRip Subtitles "
                                      "(*.srt)|*.srt|MicroDVD Subtitles (*.sub)|*.sub|All files (*.*)|*.*");
    EXPECT_EQ(PathBox()->GetValue(), path);
    EXPECT_EQ(TextBox()->GetValue(), BookText);
    EXPECT_GT(ui.busyCalls, 0);
    long line = -1, column = -1;
    EXPECT_TRUE(TextBox()->PositionToXY(TextBox()->GetInsertionPoint(), &column, &line));
    EXPECT_EQ(line, 0);
}

TEST_F(WordGroupTest, GroupingNeedsAStorableName)
{
    LoadBook();
    Press("ID_BUTTON3");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "There is an empty group name.");
    EXPECT_EQ(ui.messages[0].caption, "Error");
    EXPECT_EQ(ui.messages[0].parent, page);
    EXPECT_TRUE(ui.messages[0].Is(MessageIcon::Error));
    ui.messages.clear();

    TypeInto(GroupBox(), "a;b");
    Press("ID_BUTTON3");
    EXPECT_EQ(Messages(), std::vector<wxString>{"Error: Group name can not contain ';'"});
    // The refused name must not have left a group behind.
    EXPECT_EQ(theData->FindGroup("a;b"), -1);
}

TEST_F(WordGroupTest, GroupPutsTheLoadedTextsWordsIntoTheGroup)
{
    LoadBook();
    GroupAs(" Book ");
    // The count is of occurrences, not of different words: "the" three times, "cat" twice and
    // "über" once make 6. The unknown "dog" occurs twice but is listed once, "42" is not listed,
    // and the blanks around the name are gone.
    EXPECT_EQ(Messages(), std::vector<wxString>{"Information: 6 words added to group(s) 'Book'."});
    EXPECT_EQ(Rows(KeepList()), (std::vector<wxString>{L"café", "dog"}));
    EXPECT_EQ(Rows(GroupBox()), std::vector<wxString>{"Book"});
    EXPECT_EQ(GroupsOf(*theData, L"über"), std::vector<wxString>{"Book"});
}

TEST_F(WordGroupTest, GroupReadsTheBoxOnceTheLearnerEditedIt)
{
    LoadBook();
    ClickAt(TextBox());
    simulator.Char(WXK_END, wxMOD_CONTROL);
    simulator.Text(" cat horse");
    Settle();
    ASSERT_EQ(TextBox()->GetValue(), BookText + " cat horse");
    GroupAs("Book");
    // The typed "cat" raises the 6 occurrences to 7, and "horse" joins the unknown words.
    EXPECT_EQ(Messages(), std::vector<wxString>{"Information: 7 words added to group(s) 'Book'."});
    EXPECT_EQ(Rows(KeepList()), (std::vector<wxString>{L"café", "dog", "horse"}));

    // A new file replaces the edited text.
    dialogs.files.push_back(WriteFile("short.txt", "the mouse"));
    Press("ID_BUTTON1");
    GroupAs("Book");
    EXPECT_EQ(Messages(), std::vector<wxString>{"Information: 1 words added to group(s) 'Book'."});
    EXPECT_EQ(Rows(KeepList()), std::vector<wxString>{"mouse"});
}

// A big text is shown only up to a line end within its first 2 MiB, but the
// grouping reads all of it until the learner edits the box.
TEST_F(WordGroupTest, BigTextIsShownInPartAndGroupedWhole)
{
    std::string bytes;
    while (bytes.size() < (3u << 20))
        bytes += "the cat\r\n";
    // Stands past the part that is shown, so it can reach the list only if the whole file is
    // grouped.
    bytes += "horse";
    dialogs.files.push_back(WriteFile("big.txt", bytes));
    Press("ID_BUTTON1");
    const wxString shown = TextBox()->GetValue();
    EXPECT_LE(shown.length(), 2u << 20);
    // A line is 8 characters in the box, as CR LF becomes one line feed. Cutting back to a line
    // end therefore costs less than 10.
    EXPECT_GT(shown.length(), (2u << 20) - 10);
    EXPECT_TRUE(shown.EndsWith("the cat\n"));
    // Each line is 9 bytes in the file; the division drops the 5 bytes of "horse". Every line
    // holds two known words, hence twice this number below.
    const int lines = static_cast<int>(bytes.size() / 9);
    GroupAs("Big");
    EXPECT_EQ(Messages(), std::vector<wxString>{wxString::Format("Information: %d words added to group(s) 'Big'.",
                                                                 2 * lines)});
    EXPECT_EQ(Rows(KeepList()), std::vector<wxString>{"horse"});

    ClickAt(TextBox());
    simulator.Char(WXK_HOME, wxMOD_CONTROL);
    simulator.Text("dog ");
    Settle();
    GroupAs("Big");
    // After the edit the box is what gets read: "dog" is found, and "horse", which was never in
    // the box, is gone.
    EXPECT_EQ(Rows(KeepList()), std::vector<wxString>{"dog"});
}

TEST_F(WordGroupTest, ClipboardDoubleClickCopiesAndMovesTheWord)
{
    LoadBook();
    GroupAs("Book");
    Messages();
    // The double click moves a word without this box too, as the next test shows; ticking it is
    // the preparation for the clipboard check.
    ClickAt(Control<wxWindow>("ID_CHECKBOX2"));
    ClickRow(KeepList(), 1, true);
    EXPECT_EQ(Rows(KeepList()), std::vector<wxString>{L"café"});
    EXPECT_EQ(Rows(AddList()), std::vector<wxString>{"dog"});
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject copied;
    EXPECT_TRUE(wxTheClipboard->GetData(copied));
    wxTheClipboard->Close();
    EXPECT_EQ(copied.GetText(), "dog");
}

TEST_F(WordGroupTest, MoveAndClearCommands)
{
    LoadBook();
    GroupAs("Book");
    ClickRow(KeepList(), 1, true);
    ASSERT_EQ(Rows(AddList()), std::vector<wxString>{"dog"});
    Press("ID_BUTTON5"); // >>
    // The moved word is appended behind "dog", not sorted in.
    EXPECT_EQ(Rows(AddList()), (std::vector<wxString>{"dog", L"café"}));
    EXPECT_TRUE(Rows(KeepList()).empty());
    ClickRow(AddList(), 1);
    Press("ID_BUTTON7"); // <
    EXPECT_EQ(Rows(KeepList()), std::vector<wxString>{L"café"});
    // The row that was selected has left the list, and the selection passes to the one that
    // remains.
    EXPECT_EQ(AddList()->GetSelection(), 0);
    Press("ID_BUTTON8"); // <<
    EXPECT_EQ(Rows(KeepList()), (std::vector<wxString>{L"café", "dog"}));
    ClickRow(KeepList(), 0);
    Press("ID_BUTTON6"); // >
    EXPECT_EQ(Rows(AddList()), std::vector<wxString>{L"café"});
    EXPECT_EQ(KeepList()->GetSelection(), 0);
    Press("ID_BUTTON9"); // Clear
    EXPECT_TRUE(Rows(KeepList()).empty());
    EXPECT_EQ(Rows(AddList()), std::vector<wxString>{L"café"});
}

TEST_F(WordGroupTest, AddUnknownWordsAddsTheRightListToTheGroup)
{
    LoadBook();
    GroupAs("Book");
    Messages();
    ClickRow(KeepList(), 1, true);
    TypeInto(GroupBox(), "Pets");
    Press("ID_BUTTON10");
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Rows(AddList()).empty());
    EXPECT_EQ(Rows(KeepList()), std::vector<wxString>{L"café"});
    EXPECT_EQ(GroupsOf(*theData, "dog"), std::vector<wxString>{"Pets"});
    // The first press emptied the right list, so the same press now has nothing to add.
    Press("ID_BUTTON10");
    EXPECT_EQ(Messages(), std::vector<wxString>{"Error: Nothing to do. Please add unknown words to list."});
}

TEST_F(WordGroupTest, AutoGroupSpreadsTheWordsOverNumberedGroups)
{
    LoadBook();
    wxSpinCtrl* spin = Control<wxSpinCtrl>("ID_SPINCTRL1");
    ClickAt(spin);
    simulator.Char('a', wxMOD_CONTROL);
    simulator.Text("2");
    // Leaving the spin control with Tab makes the typed number count as entered.
    simulator.Char(WXK_TAB);
    Settle();
    EXPECT_EQ(spin->GetValue(), 2);
    TypeInto(GroupBox(), "Verbs");
    Press("ID_BUTTON4");
    EXPECT_EQ(Messages(), std::vector<wxString>{"Information: 6 words added to group(s) 'Verbs'."});
    // The box shows the last new group.
    EXPECT_EQ(GroupBox()->GetValue(), "Verbs 2");
    EXPECT_EQ(Rows(GroupBox()), (std::vector<wxString>{"Verbs 1", "Verbs 2"}));
    // The message counts 6 occurrences, but the links are per word: three known words spread over
    // two groups give 3 links in all.
    EXPECT_EQ(GroupsOf(*theData, "the").size() + GroupsOf(*theData, "cat").size() +
                  GroupsOf(*theData, L"über").size(),
              3u);
}

TEST_F(WordGroupTest, AnotherPageAndBackKeepsTheTextButNotTheName)
{
    LoadBook();
    GroupAs("Book");
    ClickTab("Dictionary");
    ClickTab("Groups");
    EXPECT_EQ(GroupBox()->GetValue(), "");
    EXPECT_EQ(Rows(GroupBox()), std::vector<wxString>{"Book"});
    EXPECT_EQ(TextBox()->GetValue(), BookText);
    EXPECT_EQ(Rows(KeepList()), (std::vector<wxString>{L"café", "dog"}));
}

TEST_F(WordGroupTest, TheCourseFileHoldsTheGroupsAndTheFilters)
{
    TypeInto(CutBox(), "");
    LoadBook();
    GroupAs("Book");
    ClickRow(KeepList(), 1, true);
    TypeInto(GroupBox(), "Pets");
    Press("ID_BUTTON10");

    // The test makes no save call of its own; closing the window has to write the course. The
    // second CData then shows what is in the file, not what is still in memory.
    ASSERT_TRUE(frame->Close());
    CData reread;
    reread.LoadCourse();
    EXPECT_EQ(GroupsOf(reread, "dog"), std::vector<wxString>{"Pets"});
    EXPECT_EQ(GroupsOf(reread, "the"), std::vector<wxString>{"Book"});
    EXPECT_EQ(reread.GetSetting('g', "cut"), "");
    // "café" stayed in the left list, and only words of the right list are added to the course.
    EXPECT_EQ(reread.FindWord("café"), -1);
}

TEST_F(WordGroupTest, EveryControlLiesInsideTheWindow)
{
    // Both rectangles are in screen coordinates, so controls and client area can be compared
    // directly.
    const wxRect client(frame->ClientToScreen(wxPoint(0, 0)), frame->GetClientSize());
    for (wxWindow* child : page->GetChildren()) {
        if (!child->IsShown())
            continue;
        const wxRect rect = child->GetScreenRect();
        EXPECT_TRUE(client.Contains(rect)) << child->GetName() << " at " << rect.x << "," << rect.y << " "
                                           << rect.width << "x" << rect.height << " outside " << client.x << ","
                                           << client.y << " " << client.width << "x" << client.height;
    }
    // The page does not make the window wider than its narrowest width.
    EXPECT_LE(page->GetBestSize().x, 580);
    EXPECT_LE(page->GetMinSize().x, 580);
    // The text box has the spare height.
    EXPECT_GE(TextBox()->GetSize().y, 3 * TextBox()->GetCharHeight()) << page->GetSize().y;
    EXPECT_GE(TextBox()->GetSize().y, KeepList()->GetSize().y);
    // Nor taller.
    EXPECT_LE(page->GetBestSize().y, page->GetSize().y);
}

TEST_F(WordGroupTest, FileThatCannotBeOpenedKeepsTheText)
{
    TypeInto(TextBox(), "kept");
    const wxString path = home.Path() + "/missing.txt";
    dialogs.files.push_back(path);
    Press("ID_BUTTON1");
    EXPECT_EQ(TextBox()->GetValue(), "kept");
    EXPECT_EQ(Messages(), std::vector<wxString>{"Error: Can not open file (" + path + ")"});

    // An empty answer means that no file was chosen: path and text stay, and the path is still
    // that of the failed attempt.
    dialogs.files.push_back(std::nullopt);
    Press("ID_BUTTON1");
    EXPECT_EQ(PathBox()->GetValue(), path);
    EXPECT_EQ(TextBox()->GetValue(), "kept");

    // The length is given because the literal would otherwise end at its NUL. The box shows a
    // space in its place.
    dialogs.files.push_back(WriteFile("nul.txt", std::string("a\0b", 3)));
    Press("ID_BUTTON1");
    EXPECT_EQ(TextBox()->GetValue(), "a b");
}

TEST_F(WordGroupTest, LowerCaseUnderTheCLocale)
{
    TypeInto(GroupBox(), "People");
    ASSERT_TRUE(SimulatedInput::PasteOver(TextBox(), L"ČLOVĚK ÜBER Ж"));
    // setlocale returns a pointer into storage that the next call may overwrite, so the name is
    // copied before the locale changes.
    const std::string old = std::setlocale(LC_ALL, nullptr);
    // In the "C" locale the C library's case functions change only ASCII letters. "ČLOVĚK" and
    // "ÜBER" are still expected to match their lower-case course words, and "Ж" to be listed as
    // "ж".
    std::setlocale(LC_ALL, "C");
    Press("ID_BUTTON3");
    std::setlocale(LC_ALL, old.c_str());
    EXPECT_EQ(Messages(), std::vector<wxString>{"Information: 2 words added to group(s) 'People'."});
    EXPECT_EQ(Rows(KeepList()), std::vector<wxString>{L"ж"});
}

TEST_F(WordGroupTest, FindThroughTheDialog)
{
    ASSERT_TRUE(SimulatedInput::PasteOver(TextBox(), L"cat catalog über cat\nhotdog dog"));
    Press("ID_BUTTON2");
    wxFindReplaceDialog* dialog = FindDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetTitle(), "Find text");

    FindInDialog("cat");
    EXPECT_EQ(Selection(), "cat@0");
    FindInDialog("cat");
    // Repeating a query goes on behind the last match; without "Whole word" the start of "catalog"
    // at 4 counts.
    EXPECT_EQ(Selection(), "cat@4");

    ClickAt(DialogControl<wxCheckBox>(dialog, "Whole word"));
    FindInDialog(L"über");
    EXPECT_EQ(Selection(), L"über@12");
    FindInDialog("cat|dog");
    // A changed query starts again from the top, although the selection was at 12. The next two
    // skip "catalog" and "hotdog" because whole words are now asked for.
    EXPECT_EQ(Selection(), "cat@0");
    FindInDialog("cat|dog");
    EXPECT_EQ(Selection(), "cat@17");
    FindInDialog("cat|dog");
    EXPECT_EQ(Selection(), "dog@28");
    FindInDialog("cat|dog");
    EXPECT_EQ(Messages(), std::vector<wxString>{"Error: No more matches"});
    FindInDialog("cat|dog");
    // After the message that the matches have run out, the same query begins again at the top.
    EXPECT_EQ(Selection(), "cat@0");

    FindInDialog("a(");
    EXPECT_EQ(Messages(), std::vector<wxString>{"Error: Invalid regular expression"});
    EXPECT_EQ(Selection(), "cat@0");
    FindInDialog("zebra");
    EXPECT_EQ(Messages(), std::vector<wxString>{"Error: No match"});

    // Cancel closes the dialog; the next one keeps the query and the search goes on.
    FindInDialog("cat");
    EXPECT_EQ(Selection(), "cat@0");
    ClickAt(dialog->FindWindow(wxID_CANCEL));
    Settle();
    EXPECT_EQ(FindDialog(), nullptr);
    Press("ID_BUTTON2");
    dialog = FindDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(DialogControl<wxTextCtrl>(dialog, wxEmptyString)->GetValue(), "cat");
    ClickAt(dialog->FindWindow(wxID_FIND));
    // The search resumes behind the match at 0. That it reaches 17 and not 4 shows that "Whole
    // word" is kept along with the query.
    EXPECT_EQ(Selection(), "cat@17");
    // A second press only raises the open dialog.
    Press("ID_BUTTON2");
    EXPECT_EQ(FindDialog(), dialog);
}

} // namespace
