/*
 * Drives the word and translation commands of the edit page through their buttons, answers the
 * dialogs by hooks, and checks the rows, the selection, the side controls and the stored data
 * afterwards. The case tables run in order on one page, so what one case stores is there for the
 * next, and moving a case can break those after it. Where a test changes the data directly, it
 * reloads the page or selects again before relying on what is shown.
 */
#include "tests/gui/WordEditPage.h"

#include <wx/clipbrd.h>

#include <optional>

namespace {

// Starts with four words in text order, of which only cat has translations. The bare words a, b
// and c are what the filters and the in-use box are checked against.
class WordEditCommands : public WordEditPage
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the lines after it already use the page and its data.
        WordEditPage::SetUp();
        for (const char* text : {"a", "b", "c"})
            AddWord(text);
        cat = AddWord("cat", {"Katze", "Mieze"});
        // The words were added after the page was set up; the reload brings them into its list.
        page->Reload();
    }

    int cat = -1;
};

} // namespace

TEST_F(WordEditCommands, AddWord)
{
    struct Case
    {
        // No value cancels the dialog, while an empty string confirms it with nothing typed.
        std::optional<wxString> answer;
        bool added;
        wxString stored;
    };
    const std::vector<Case> cases = {
        {wxString("  dog \t"), true, "dog"},
        {wxString("Cat"), true, "Cat"}, // case-sensitive: a second word
        {wxString("cat"), false, ""},
        {wxString(" cat "), false, ""},
        {wxString("   "), false, ""},
        {wxString(""), false, ""},
        {std::nullopt, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer->ToStdString() : "cancel");
        // Every case starts from b, so a refused text can be seen to leave the selection alone.
        SelectWord("b");
        // Accepted words stay for the later cases: by the third the list is a, b, c, cat, dog,
        // Cat. The expected rows are therefore built from what was there just before the click.
        const std::vector<wxString> before = Rows(Words());
        TextAnswer::Seen seen;
        // wxTEST_DIALOG fails if the click opens no dialog or one more than expected, so a refused
        // text must be dropped without a further question.
        wxTEST_DIALOG(Click("ID_BUTTON1"), TextAnswer(c.answer, &seen));
        EXPECT_EQ(seen.title, "Please enter a new foreign word");
        EXPECT_EQ(seen.prompt, "Foreign word");
        EXPECT_EQ(seen.value, "");
        if (!c.added) {
            EXPECT_EQ(Rows(Words()), before);
            EXPECT_EQ(Selected(Words()), "b");
            continue;
        }
        // Appended at the end whatever the filter, selected and shown.
        std::vector<wxString> after = before;
        after.push_back(c.stored);
        EXPECT_EQ(Rows(Words()), after);
        EXPECT_EQ(Selected(Words()), c.stored);
        // The row must carry the id of the stored word, since a right text alone would not show
        // that the two belong together.
        EXPECT_EQ(IdAt(Words(), Words()->GetSelection()), data->FindWord(ToUtf8(c.stored)));
        EXPECT_FALSE(WordInUse()->GetValue());
        EXPECT_TRUE(Rows(Translations()).empty());
        EXPECT_TRUE(Checked(Groups()).empty());
    }
}

TEST_F(WordEditCommands, AddedWordShownUnderAnyFilterUntilTheNextActivation)
{
    // Filter 1 keeps cat, the one word with translations, and filter 3 keeps the others. A new
    // word has none, so dog properly belongs under 3 and is a guest under 1.
    ChooseFilter(1);
    ASSERT_EQ(Rows(Words()), (std::vector<wxString>{"cat"}));
    wxTEST_DIALOG(Click("ID_BUTTON1"), TextAnswer(wxString("dog")));
    EXPECT_EQ(Rows(Words()), (std::vector<wxString>{"cat", "dog"}));
    page->Reload();
    EXPECT_EQ(Rows(Words()), (std::vector<wxString>{"cat"}));
    ChooseFilter(3);
    EXPECT_EQ(Rows(Words()), (std::vector<wxString>{"a", "b", "c", "dog"}));
}

TEST_F(WordEditCommands, EditWord)
{
    struct Case
    {
        std::optional<wxString> answer;
        wxString row; // the selected row afterwards
    };
    // The accepted change comes last: every case expects the dialog to open with b, which holds
    // only until the text is replaced.
    const std::vector<Case> cases = {
        {wxString("b"), "b"},       // unchanged
        {wxString("  "), "b"},      // empty
        {wxString("cat"), "b"},     // another word's text
        {std::nullopt, "b"},
        {wxString(" zz "), "zz"},   // stored trimmed, keeps its row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer->ToStdString() : "cancel");
        // Taken before the dialog, to show afterwards that the same word was renamed and not
        // swapped for a new one.
        const int id = data->FindWord(ToUtf8(Words()->GetItemText(1)));
        SelectRow(Words(), 1);
        TextAnswer::Seen seen;
        wxTEST_DIALOG(Click("ID_BUTTON2"), TextAnswer(c.answer, &seen));
        EXPECT_EQ(seen.title, "Please enter a foreign word");
        EXPECT_EQ(seen.prompt, "Foreign word");
        EXPECT_EQ(seen.value, "b");
        EXPECT_EQ(Words()->GetSelection(), 1L);
        EXPECT_EQ(Selected(Words()), c.row);
        EXPECT_EQ(FromUtf8(data->GetWordText(id)), c.row);
        // The id keeps its row, so the list reads a, zz, c, cat until the reload sorts it.
        EXPECT_EQ(IdAt(Words(), 1), id);
        EXPECT_EQ(Words()->GetItemCount(), 4);
    }
    // The next activation puts the row in text order.
    page->Reload();
    EXPECT_EQ(Rows(Words()), (std::vector<wxString>{"a", "c", "cat", "zz"}));
}

TEST_F(WordEditCommands, RemoveWordReselects)
{
    struct Case
    {
        wxString remove;
        int answer;
        std::vector<wxString> rows;
        wxString selected;
    };
    // Each case starts from the rows the one before it left. After b and cat are gone, removing a
    // moves c up to row 0, where it is selected.
    const std::vector<Case> cases = {
        {"b", wxNO, {"a", "b", "c", "cat"}, "b"},
        {"b", wxYES, {"a", "c", "cat"}, "c"},      // a middle row: the one that followed
        {"cat", wxYES, {"a", "c"}, "c"},           // the last row: the new last one
        {"a", wxYES, {"c"}, "c"},
        {"c", wxYES, {}, "<none>"},                // the only row: no word shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remove.ToStdString());
        SelectWord(c.remove);
        MessageAnswer::Seen seen;
        wxTEST_DIALOG(Click("ID_BUTTON3"), MessageAnswer(c.answer, &seen));
        EXPECT_EQ(seen.message, "Are you sure to remove the word '" + c.remove + "' ?");
        EXPECT_EQ(seen.caption, "Question");
        EXPECT_TRUE(seen.style & wxYES_NO);
        EXPECT_EQ(Rows(Words()), c.rows);
        EXPECT_EQ(Selected(Words()), c.selected);
        // The word can still be found exactly when the answer was No.
        EXPECT_EQ(data->FindWord(ToUtf8(c.remove)) != -1, c.answer == wxNO);
    }
    // The id of cat, removed in the third case, can still be asked about and counts no
    // translations.
    EXPECT_EQ(data->CountNatives(cat), 0);
    EXPECT_TRUE(Rows(Translations()).empty());
    EXPECT_FALSE(WordInUse()->GetValue());
    // Nothing selected: no question.
    Click("ID_BUTTON3");
}

// A course file line holds 16 MiB: such a word is shown cut, in its row and
// in the question, and is still selected and removed whole.
TEST_F(WordEditCommands, AWordOfMegabytesIsShownCutAndRemovedWhole)
{
    // 4 << 20 is 4,194,304 characters, and U+00E4 takes two bytes in UTF-8, so the word fills 8
    // MiB and fits the line limit.
    const wxString huge(wxUniChar(0xE4), 4u << 20);
    AddWord(huge, {"lang"});
    page->Reload();
    const wxString ellipsis = wxString::FromUTF8("\xE2\x80\xA6");
    // The row keeps 300 characters before the ellipsis; the question further down keeps 60.
    const wxString shown = wxString(wxUniChar(0xE4), 300) + ellipsis;
    ASSERT_EQ(Rows(Words()), (std::vector<wxString>{"a", "b", "c", "cat", shown}));
    SelectRow(Words(), 4);
    // Only the display is cut: the row still gives its whole text.
    EXPECT_EQ(Words()->GetRowText(4), huge);
    EXPECT_EQ(Rows(Translations()), std::vector<wxString>{"lang"});
    MessageAnswer::Seen seen;
    wxTEST_DIALOG(Click("ID_BUTTON3"), MessageAnswer(wxYES, &seen));
    // A message box grows as wide as the word it quotes.
    EXPECT_EQ(seen.message, "Are you sure to remove the word '" + wxString(wxUniChar(0xE4), 60) + ellipsis + "' ?");
    EXPECT_EQ(data->FindWord(ToUtf8(huge)), -1);
    EXPECT_EQ(Rows(Words()), (std::vector<wxString>{"a", "b", "c", "cat"}));
}

TEST_F(WordEditCommands, RemovingShowsTheNewlySelectedWord)
{
    // The row after c is cat, which has translations where c has none, so side controls left over
    // from the removed word would be noticed.
    SelectWord("c");
    wxTEST_DIALOG(Click("ID_BUTTON3"), MessageAnswer(wxYES));
    EXPECT_EQ(Selected(Words()), "cat");
    EXPECT_EQ(Rows(Translations()), (std::vector<wxString>{"Katze", "Mieze"}));
    EXPECT_TRUE(WordInUse()->GetValue());
}

TEST_F(WordEditCommands, CopyPutsTheWordOnTheClipboard)
{
    SelectWord("cat");
    Click("ID_BUTTON4");
    // The clipboard can be read only while it is open, and it must be closed again before others
    // can use it.
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject text;
    EXPECT_TRUE(wxTheClipboard->GetData(text));
    wxTheClipboard->Close();
    EXPECT_EQ(text.GetText(), "cat");
}

TEST_F(WordEditCommands, AddTranslation)
{
    struct Case
    {
        std::optional<wxString> answer;
        std::vector<wxString> rows;
    };
    // Texts are trimmed before they are compared, so " Mieze " counts as already there. The one
    // new text comes last, because the checks after the loop look at the entry it creates.
    const std::vector<Case> cases = {
        {wxString("Katze"), {"Katze", "Mieze"}},
        {wxString(" Mieze "), {"Katze", "Mieze"}},
        {wxString(" "), {"Katze", "Mieze"}},
        {std::nullopt, {"Katze", "Mieze"}},
        {wxString("\tKater "), {"Katze", "Mieze", "Kater"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer->ToStdString() : "cancel");
        SelectWord("cat");
        // Puts the selection on Mieze first, so that finding Kater selected after the loop is the
        // work of the command.
        SelectRow(Translations(), 1);
        TextAnswer::Seen seen;
        wxTEST_DIALOG(Click("ID_BUTTON7"), TextAnswer(c.answer, &seen));
        EXPECT_EQ(seen.title, "Please enter a new native word");
        EXPECT_EQ(seen.prompt, "Native word");
        EXPECT_EQ(seen.value, "");
        EXPECT_EQ(Rows(Translations()), c.rows);
        // The stored count follows the rows, so a refused text has left nothing behind in the
        // data.
        EXPECT_EQ(data->CountNatives(cat), static_cast<int>(c.rows.size()));
    }
    EXPECT_EQ(Selected(Translations()), "Kater");
    EXPECT_EQ(IdAt(Translations(), 2), data->FindNative(cat, "Kater"));
    EXPECT_TRUE(TranslationInUse()->GetValue());
    EXPECT_EQ(Right()->GetValue(), 0);

    // The same text on another word is accepted, and a first translation
    // puts the word in use.
    SelectWord("a");
    EXPECT_FALSE(WordInUse()->GetValue());
    wxTEST_DIALOG(Click("ID_BUTTON7"), TextAnswer(wxString("Katze")));
    EXPECT_EQ(Rows(Translations()), (std::vector<wxString>{"Katze"}));
    EXPECT_TRUE(WordInUse()->GetValue());
    EXPECT_TRUE(TranslationInUse()->GetValue());
}

TEST_F(WordEditCommands, EditTranslation)
{
    // Gives Katze a mark and counters that a new entry would not have. A rename done by removing
    // and adding again would lose them.
    const int katze = data->FindNative(cat, "Katze");
    data->SetNativeToLearn(katze, false);
    data->SetRight(katze, 4, false);
    data->SetWrong(katze, 2, false);
    struct Case
    {
        std::optional<wxString> answer;
        wxString text;
    };
    // Kater comes last, since each dialog is expected to open with Katze.
    const std::vector<Case> cases = {
        {wxString("Mieze"), "Katze"},  // another translation of the word
        {wxString(" Mieze"), "Katze"},
        {wxString("Katze"), "Katze"},
        {wxString(""), "Katze"},
        {std::nullopt, "Katze"},
        {wxString(" Kater "), "Kater"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer->ToStdString() : "cancel");
        // Selecting a word also selects its first translation, so the button acts on Katze without
        // a row being chosen.
        SelectWord("cat");
        TextAnswer::Seen seen;
        wxTEST_DIALOG(Click("ID_BUTTON8"), TextAnswer(c.answer, &seen));
        EXPECT_EQ(seen.title, "Please enter a native word");
        EXPECT_EQ(seen.prompt, "Native word");
        EXPECT_EQ(seen.value, "Katze");
        EXPECT_EQ(Rows(Translations()), (std::vector<wxString>{c.text, "Mieze"}));
        EXPECT_EQ(FromUtf8(data->GetNativeText(katze)), c.text);
        if (c.text == "Kater")
            break;
    }
    // Marks, counters and place are kept.
    const NativeEntry entry = Entry(katze);
    EXPECT_FALSE(entry.toLearn);
    EXPECT_EQ(entry.right, 4);
    EXPECT_EQ(entry.wrong, 2);
    EXPECT_EQ(Selected(Translations()), "Kater");
    // The stored order is unchanged too: the renamed entry still stands before Mieze.
    EXPECT_EQ(data->GetNativesText(cat), "Kater; Mieze");
}

TEST_F(WordEditCommands, RemoveTranslationReselects)
{
    SelectWord("cat");
    wxTEST_DIALOG(Click("ID_BUTTON7"), TextAnswer(wxString("Kater")));
    // Mieze alone stays in use and has a count of 6, while Katze and Kater are switched off below.
    // Seeing 6 and a tick later can only mean that the controls show Mieze.
    const int mieze = data->FindNative(cat, "Mieze");
    data->SetRight(mieze, 6, false);
    data->SetNativeToLearn(data->FindNative(cat, "Kater"), false);
    data->SetNativeToLearn(data->FindNative(cat, "Katze"), false);
    struct Case
    {
        int row;
        int answer;
        std::vector<wxString> rows;
        wxString selected;
    };
    // Rows are given by position and shift as entries go: once Katze is removed, row 1 is Kater,
    // and then Mieze is alone in row 0.
    const std::vector<Case> cases = {
        {0, wxNO, {"Katze", "Mieze", "Kater"}, "Katze"},
        {0, wxYES, {"Mieze", "Kater"}, "Mieze"},  // the row that followed
        {1, wxYES, {"Mieze"}, "Mieze"},           // the last row: the new last one
        {0, wxYES, {}, "<none>"},
    };
    for (const Case& c : cases) {
        SelectRow(Translations(), c.row);
        // Read from the list before the click, as the question must quote the text that stands in
        // this row now.
        const wxString text = Selected(Translations());
        SCOPED_TRACE(text.ToStdString());
        MessageAnswer::Seen seen;
        wxTEST_DIALOG(Click("ID_BUTTON9"), MessageAnswer(c.answer, &seen));
        EXPECT_EQ(seen.message, "Are you sure to remove the word '" + text + "' ?");
        EXPECT_EQ(seen.caption, "Question");
        EXPECT_EQ(Rows(Translations()), c.rows);
        EXPECT_EQ(Selected(Translations()), c.selected);
        EXPECT_EQ(data->CountNatives(cat), static_cast<int>(c.rows.size()));
        if (c.selected == "Mieze") {
            // The newly selected entry's marks and counters are shown.
            EXPECT_EQ(Right()->GetValue(), 6);
            EXPECT_TRUE(TranslationInUse()->GetValue());
            // One translation in use is enough for the word: Kater's mark is off while both are
            // still listed.
            EXPECT_TRUE(WordInUse()->GetValue());
        }
    }
    // With no translation left, the boxes go off and the counters read 0, not the 6 last shown for
    // Mieze.
    EXPECT_FALSE(WordInUse()->GetValue());
    EXPECT_FALSE(TranslationInUse()->GetValue());
    EXPECT_EQ(Right()->GetValue(), 0);
    EXPECT_EQ(Wrong()->GetValue(), 0);
    // Losing its last translation does not remove the word, which keeps its id.
    EXPECT_EQ(data->FindWord("cat"), cat);
}
