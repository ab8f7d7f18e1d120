/*
 * Builds the scrolled page that edits a course's words and keeps its controls in step with the
 * selected word. The constructor adds the rows to one two-column grid and then binds the handlers
 * by control id. Reload fills the word and group lists and calls ShowWord, which shows the
 * selected word and goes on to ShowTranslation for the counters; search, filter and row selection
 * enter the same chain. The data comes from the global theData, which must be set before Reload,
 * and the selected rows' record ids tell which record is shown.
 */
#include "dictionary/WordEdit.h"

#include "data/CData.h"
#include "dictionary/ListRows.h"
#include "dictionary/WordRowList.h"
#include "widgets/ShownText.h"
#include "widgets/SpinCtrlWidth.h"
#include "widgets/WindowText.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <initializer_list>
#include <set>

namespace {

// Allocated once at start-up, in the order the controls are created.
const long ID_STATICTEXT1 = wxNewId();
const long ID_TEXTCTRL1 = wxNewId();
const long ID_CHOICE1 = wxNewId();
const long ID_LISTBOX1 = wxNewId();
const long ID_CHECKBOX1 = wxNewId();
const long ID_STATICTEXT2 = wxNewId();
const long ID_TEXTCTRL2 = wxNewId();
const long ID_STATICTEXT3 = wxNewId();
const long ID_CHECKLISTBOX1 = wxNewId();
const long ID_BUTTON1 = wxNewId();
const long ID_BUTTON2 = wxNewId();
const long ID_BUTTON3 = wxNewId();
const long ID_BUTTON4 = wxNewId();
const long ID_BUTTON5 = wxNewId();
const long ID_BUTTON6 = wxNewId();
const long ID_STATICTEXT4 = wxNewId();
const long ID_LISTBOX2 = wxNewId();
const long ID_CHECKBOX2 = wxNewId();
const long ID_STATICTEXT5 = wxNewId();
const long ID_SPINCTRL1 = wxNewId();
const long ID_STATICTEXT6 = wxNewId();
const long ID_SPINCTRL2 = wxNewId();
const long ID_BUTTON7 = wxNewId();
const long ID_BUTTON8 = wxNewId();
const long ID_BUTTON9 = wxNewId();
const long ID_STATICTEXT7 = wxNewId();
const long ID_LISTBOX3 = wxNewId();
const long ID_BUTTON10 = wxNewId();
const long ID_BUTTON11 = wxNewId();
const long ID_BUTTON12 = wxNewId();

// The counters' own ranges; a stored count beyond them widens the range
// while it is shown, so it is never clipped.
const int kRightMax = 100;
const int kWrongMax = 1000;
const int kCounterWidth = 60;
// Rows kept visible above a row that the search selects.
const int kRowsAbove = 10;

// Shows value in a counter whose own range ends at ownMax. The range is first
// widened to hold both the old and the new value, so the toolkit never clamps
// (which could report a change that nobody made), then narrowed to the own
// range plus the value.
void ShowCount(wxSpinCtrl* spin, int value, int ownMax)
{
    // For the wrong answers, going from 20 to 1500 sets the range 0 to 1500 and keeps it. Going on
    // to 5 first holds 0 to 1500, because the old value is still in the box, and then narrows to 0
    // to 1000.
    const int old = spin->GetValue();
    spin->SetRange(std::min({0, value, old}), std::max({ownMax, value, old}));
    spin->SetValue(value);
    // The lower end follows the value as well: a stored -3 gives a range from -3, not from 0.
    spin->SetRange(std::min(0, value), std::max(ownMax, value));
    // The toolkit widens the text to the range's digits: a counter left
    // narrower than that cannot be drawn.
    spin->InvalidateBestSize();
    const int width = std::max(kCounterWidth, spin->GetBestSize().GetWidth());
    // Laying out the page is needed only when the width really changes; most moves from one
    // translation to the next keep it.
    if (spin->GetMinSize().GetWidth() != width) {
        spin->SetMinSize(wxSize(width, -1));
        spin->GetParent()->Layout();
    }
}

// The page scrolls with the wheel: a counter passing under the pointer would
// take the turns meant for the page and change the learner's answer counts.
// A counter takes the wheel only once it has the focus.
void ScrollPastUnlessFocused(wxSpinCtrl* spin, wxScrolledWindow* page)
{
    // The page is the counter's parent, so both captured pointers stay valid as long as this
    // handler can run.
    spin->Bind(wxEVT_MOUSEWHEEL, [spin, page](wxMouseEvent& event) {
        // Skip hands the turn on to the counter's own handling. Without it the event ends here, so
        // the counter keeps its value and the page gets the turn instead.
        if (spin->HasFocus())
            event.Skip();
        else
            page->GetEventHandler()->ProcessEvent(event);
    });
}

const int kBorder = 5;

wxStaticText* NewLabel(wxWindow* parent, long id, const wxString& text, const char* name)
{
    // The parent window owns the new control and deletes it, so callers keep the pointer without
    // freeing it.
    return new wxStaticText(parent, id, text, wxDefaultPosition, wxDefaultSize, 0, name);
}

wxButton* NewButton(wxWindow* parent, long id, const wxString& text, const wxString& tip, const char* name)
{
    auto* button = new wxButton(parent, id, text, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, name);
    button->SetToolTip(tip);
    return button;
}

// A part's commands, one under the other, as wide as the widest.
wxSizer* ButtonColumn(std::initializer_list<wxButton*> buttons)
{
    // The caller must add the column to another sizer, which then owns it.
    auto* column = new wxBoxSizer(wxVERTICAL);
    for (wxButton* button : buttons)
        column->Add(button, 0, wxALL | wxEXPAND, kBorder);
    return column;
}

} // namespace

WordEdit::WordEdit(wxWindow* parent, wxWindowID id)
    : wxScrolledWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxHSCROLL | wxVSCROLL)
{
    // Each part's controls on the left, its commands on the right; the word
    // row takes the spare height. The parts are made top to bottom, which is
    // also the order of the Tab key.
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(0);
    // Rows count from 0: search, words, translation label, translations, expression label,
    // expressions. Each part must fill both cells of its rows, or the later cells shift and the
    // spare height goes to the wrong row.
    grid->AddGrowableRow(1);
    AddSearchRow(grid);
    AddWordRow(grid);
    AddTranslationRows(grid);
    AddExpressionRows(grid);
    SetSizer(grid);
    SetScrollRate(10, 10);
    // Takes the scrollable size from the sizer, so it has to come after SetSizer and after the
    // rows are added.
    FitInside();
    // Bound last, so an event raised while the controls are being made cannot reach a handler that
    // uses a control not yet created.
    BindEvents();
}

void WordEdit::AddSearchRow(wxFlexGridSizer* grid)
{
    auto* foreignLabel = NewLabel(this, ID_STATICTEXT1, _("Foreign word"), "ID_STATICTEXT1");
    m_search = new wxTextCtrl(this, ID_TEXTCTRL1, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "ID_TEXTCTRL1");
    m_search->SetMinSize(wxSize(50, -1));
    m_search->SetToolTip(_("Word search"));
    // The order matters: Reload passes the position plus one to CollectWordList, so "All" is 1 and
    // "W/O Translation" is 4. A new filter must keep the existing positions, and the count given
    // to wxChoice must grow with it.
    const wxString filters[] = {_("All"), _("In Use"), _("Not In Use"),
                                // TRANSLATORS: filter of the word list: words without any translation
                                _("W/O Translation")};
    m_filter = new wxChoice(this, ID_CHOICE1, wxDefaultPosition, wxSize(110, -1), 4, filters, 0, wxDefaultValidator,
                            "ID_CHOICE1");
    // Gives Reload a valid position from the start; with nothing selected it would pass 0.
    m_filter->SetSelection(0);

    auto* searchRow = new wxBoxSizer(wxHORIZONTAL);
    searchRow->Add(foreignLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, kBorder);
    searchRow->Add(m_search, 1, wxALL | wxALIGN_CENTER_VERTICAL, kBorder);
    searchRow->Add(m_filter, 0, wxALL | wxALIGN_CENTER_VERTICAL, kBorder);
    // A fixed gap of 200 pixels after the filter; the search box alone takes the row's spare
    // width.
    searchRow->Add(200, 0);
    grid->Add(searchRow, 1, wxEXPAND, 0);
    // An empty cell for the command column, which this row does not use.
    grid->Add(0, 0);
}

void WordEdit::AddWordRow(wxFlexGridSizer* grid)
{
    m_words = new WordRowList(this, ID_LISTBOX1, "ID_LISTBOX1");
    m_words->SetMinSize(wxSize(100, -1));
    m_wordInUse = new wxCheckBox(this, ID_CHECKBOX1, _("In Use (unknown word)"), wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, "ID_CHECKBOX1");
    m_wordInUse->SetValue(false);
    auto* spellingLabel = NewLabel(this, ID_STATICTEXT2, _("Spelling"), "ID_STATICTEXT2");
    m_spelling = new wxTextCtrl(this, ID_TEXTCTRL2, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "ID_TEXTCTRL2");
    auto* groupsLabel = NewLabel(this, ID_STATICTEXT3, _("Groups"), "ID_STATICTEXT3");
    m_groups = new wxCheckListBox(this, ID_CHECKLISTBOX1, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                                  wxDefaultValidator, "ID_CHECKLISTBOX1");
    auto* addWord = NewButton(this, ID_BUTTON1, _("Add"), _("Add new word to dictionary"), "ID_BUTTON1");
    auto* editWord = NewButton(this, ID_BUTTON2, _("Edit"), _("Edit selected word"), "ID_BUTTON2");
    auto* removeWord =
        NewButton(this, ID_BUTTON3, _("Remove"), _("Delete selected word from dictionary"), "ID_BUTTON3");
    auto* copyWord = NewButton(this, ID_BUTTON4, _("Copy"), _("Copy selected word into clipboard"), "ID_BUTTON4");
    auto* addGroup = NewButton(this, ID_BUTTON5, _("Add Group"), _("Add new word group"), "ID_BUTTON5");
    // TRANSLATORS: short for "Remove Group"; the button is narrow
    auto* removeGroup = NewButton(this, ID_BUTTON6, _("Rem. Group"), _("Delete selected group"), "ID_BUTTON6");

    auto* wordRow = new wxBoxSizer(wxHORIZONTAL);
    wordRow->Add(m_words, 1, wxALL | wxEXPAND, kBorder);
    auto* wordColumn = new wxBoxSizer(wxVERTICAL);
    wordColumn->Add(m_wordInUse, 0, wxALL, kBorder);
    auto* spellingGrid = new wxFlexGridSizer(2, 0, 0);
    spellingGrid->AddGrowableCol(1);
    spellingGrid->Add(spellingLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, kBorder);
    spellingGrid->Add(m_spelling, 1, wxALL | wxEXPAND, kBorder);
    wordColumn->Add(spellingGrid, 0, wxEXPAND, 0);
    wordColumn->Add(groupsLabel, 0, wxALL, kBorder);
    wordColumn->Add(m_groups, 1, wxALL | wxEXPAND, kBorder);
    // A spacer without height that keeps the column at least 200 pixels wide, since the column
    // gets none of the row's spare width.
    wordColumn->Add(200, 0);
    wordRow->Add(wordColumn, 0, wxEXPAND, 0);
    grid->Add(wordRow, 1, wxEXPAND, 0);
    grid->Add(ButtonColumn({addWord, editWord, removeWord, copyWord, addGroup, removeGroup}), 0, wxEXPAND, 0);
}

void WordEdit::AddTranslationRows(wxFlexGridSizer* grid)
{
    auto* translationsLabel = NewLabel(this, ID_STATICTEXT4, _("Translations"), "ID_STATICTEXT4");
    m_translations = new wxListBox(this, ID_LISTBOX2, wxDefaultPosition, wxSize(-1, 100), 0, nullptr, wxLB_SINGLE,
                                   wxDefaultValidator, "ID_LISTBOX2");
    m_translations->SetMinSize(wxSize(100, 100));
    m_translationInUse = new wxCheckBox(this, ID_CHECKBOX2, _("In Use (unknown translation)"), wxDefaultPosition,
                                        wxDefaultSize, 0, wxDefaultValidator, "ID_CHECKBOX2");
    m_translationInUse->SetValue(false);
    auto* rightLabel = NewLabel(this, ID_STATICTEXT5, _("Right answers"), "ID_STATICTEXT5");
    // The range given here is only the starting one: ShowCount sets it anew for each translation
    // shown.
    m_right = new wxSpinCtrl(this, ID_SPINCTRL1, "0", wxDefaultPosition, wxDefaultSize, 0, 0, kRightMax, 0,
                             "ID_SPINCTRL1");
    FitSpinCtrlWidth(m_right, kCounterWidth);
    auto* wrongLabel = NewLabel(this, ID_STATICTEXT6, _("Wrong answers"), "ID_STATICTEXT6");
    m_wrong = new wxSpinCtrl(this, ID_SPINCTRL2, "0", wxDefaultPosition, wxDefaultSize, 0, 0, kWrongMax, 0,
                             "ID_SPINCTRL2");
    FitSpinCtrlWidth(m_wrong, kCounterWidth);
    ScrollPastUnlessFocused(m_right, this);
    ScrollPastUnlessFocused(m_wrong, this);
    auto* addTranslation = NewButton(this, ID_BUTTON7, _("Add"), _("Add new translation"), "ID_BUTTON7");
    auto* editTranslation = NewButton(this, ID_BUTTON8, _("Edit"), _("Edit selected translation"), "ID_BUTTON8");
    auto* removeTranslation =
        NewButton(this, ID_BUTTON9, _("Remove"), _("Delete selected translation"), "ID_BUTTON9");

    grid->Add(translationsLabel, 0, wxALL, kBorder);
    // The label has no commands beside it, but its second cell must be filled so that the list
    // starts a new row.
    grid->Add(0, 0);
    auto* translationRow = new wxBoxSizer(wxHORIZONTAL);
    translationRow->Add(m_translations, 1, wxALL | wxEXPAND, kBorder);
    auto* translationColumn = new wxBoxSizer(wxVERTICAL);
    translationColumn->Add(m_translationInUse, 0, wxALL, kBorder);
    auto* countersGrid = new wxFlexGridSizer(2, 0, 0);
    countersGrid->Add(rightLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, kBorder);
    countersGrid->Add(m_right, 0, wxALL, kBorder);
    countersGrid->Add(wrongLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, kBorder);
    countersGrid->Add(m_wrong, 0, wxALL, kBorder);
    translationColumn->Add(countersGrid, 0, 0, 0);
    translationColumn->Add(200, 0);
    translationRow->Add(translationColumn, 0, wxEXPAND, 0);
    grid->Add(translationRow, 1, wxEXPAND, 0);
    grid->Add(ButtonColumn({addTranslation, editTranslation, removeTranslation}), 0, wxEXPAND, 0);
}

void WordEdit::AddExpressionRows(wxFlexGridSizer* grid)
{
    auto* expressionsLabel = NewLabel(this, ID_STATICTEXT7, _("Expressions"), "ID_STATICTEXT7");
    m_expressions = new wxListBox(this, ID_LISTBOX3, wxDefaultPosition, wxSize(100, 100), 0, nullptr, wxLB_SINGLE,
                                  wxDefaultValidator, "ID_LISTBOX3");
    auto* addExpression = NewButton(this, ID_BUTTON10, _("Add"), _("Add new expression"), "ID_BUTTON10");
    auto* editExpression = NewButton(this, ID_BUTTON11, _("Edit"), _("Edit selected expression"), "ID_BUTTON11");
    auto* removeExpression =
        NewButton(this, ID_BUTTON12, _("Remove"), _("Delete selected expression"), "ID_BUTTON12");

    grid->Add(expressionsLabel, 0, wxALL, kBorder);
    grid->Add(0, 0);
    grid->Add(m_expressions, 1, wxALL | wxEXPAND, kBorder);
    grid->Add(ButtonColumn({addExpression, editExpression, removeExpression}), 0, wxEXPAND, 0);
}

void WordEdit::BindEvents()
{
    // These events travel up from a control to its parent, so the page can catch them all itself.
    // The id is the only link between a control and its handler: a control created with another id
    // would stay silent.
    Bind(wxEVT_TEXT, &WordEdit::SearchWord, this, ID_TEXTCTRL1);
    Bind(wxEVT_CHOICE, &WordEdit::OnFilterSelected, this, ID_CHOICE1);
    // A double click, Enter or the space bar on a row activates it.
    Bind(wxEVT_LIST_ITEM_SELECTED, &WordEdit::OnWordSelected, this, ID_LISTBOX1);
    Bind(wxEVT_LIST_ITEM_ACTIVATED, &WordEdit::OnWordDoubleClick, this, ID_LISTBOX1);
    Bind(wxEVT_CHECKBOX, &WordEdit::OnWordInUse, this, ID_CHECKBOX1);
    Bind(wxEVT_TEXT, &WordEdit::OnSpellingText, this, ID_TEXTCTRL2);
    Bind(wxEVT_CHECKLISTBOX, &WordEdit::OnGroupToggled, this, ID_CHECKLISTBOX1);
    Bind(wxEVT_BUTTON, &WordEdit::OnAddWord, this, ID_BUTTON1);
    Bind(wxEVT_BUTTON, &WordEdit::OnEditWord, this, ID_BUTTON2);
    Bind(wxEVT_BUTTON, &WordEdit::OnRemoveWord, this, ID_BUTTON3);
    Bind(wxEVT_BUTTON, &WordEdit::OnCopyWord, this, ID_BUTTON4);
    Bind(wxEVT_BUTTON, &WordEdit::OnAddGroup, this, ID_BUTTON5);
    Bind(wxEVT_BUTTON, &WordEdit::OnRemoveGroup, this, ID_BUTTON6);
    Bind(wxEVT_LISTBOX, &WordEdit::OnTranslationSelected, this, ID_LISTBOX2);
    Bind(wxEVT_LISTBOX_DCLICK, &WordEdit::OnTranslationDoubleClick, this, ID_LISTBOX2);
    Bind(wxEVT_CHECKBOX, &WordEdit::OnTranslationInUse, this, ID_CHECKBOX2);
    Bind(wxEVT_SPINCTRL, &WordEdit::OnRightAnswers, this, ID_SPINCTRL1);
    Bind(wxEVT_SPINCTRL, &WordEdit::OnWrongAnswers, this, ID_SPINCTRL2);
    Bind(wxEVT_BUTTON, &WordEdit::OnAddTranslation, this, ID_BUTTON7);
    Bind(wxEVT_BUTTON, &WordEdit::OnEditTranslation, this, ID_BUTTON8);
    Bind(wxEVT_BUTTON, &WordEdit::OnRemoveTranslation, this, ID_BUTTON9);
    Bind(wxEVT_BUTTON, &WordEdit::OnAddExpression, this, ID_BUTTON10);
    Bind(wxEVT_BUTTON, &WordEdit::OnEditExpression, this, ID_BUTTON11);
    Bind(wxEVT_BUTTON, &WordEdit::OnRemoveExpression, this, ID_BUTTON12);
}

// --- activation, selection and search ---------------------------------------

void WordEdit::Reload()
{
    // The choice counts from 0 and CollectWordList from 1, so "In Use" at position 1 asks for list
    // 2.
    m_words->Assign(theData->CollectWordList(m_filter->GetSelection() + 1));
    // Has to come before ShowWord, which ticks the rows of this list.
    theData->FillGroupList(m_groups, false);
    if (m_words->GetCount() > 0)
        m_words->Select(0);
    ShowWord();
}

void WordEdit::ShowWord()
{
    // Cleared first, because the rows below are appended and the early return for no word must
    // leave no translations behind.
    m_translations->Clear();
    const int id = GetSelectedWordId();
    if (id == -1) {
        m_wordInUse->SetValue(false);
        ShowSpelling(std::string());
        m_expressions->Clear();
        // With the translation list empty, this unticks its box and sets both counters to 0.
        ShowTranslation();
        return;
    }
    ForeignWord word;
    theData->GetWord(id, word);
    UpdateWordInUse();
    ShowSpelling(word.spelling);

    // The check list is matched by the text shown, not by id, so these names must be converted the
    // same way as the rows that FillGroupList adds. For a word in "Verbs" and "Travel", those two
    // rows end up ticked and the others unticked.
    std::set<wxString> groups;
    LinkPosition group;
    // The position starts out fresh and is moved on by each call until no group is left; the
    // translations below are walked in the same way.
    while (theData->NextGroupOf(group, id))
        groups.insert(FromCourse(theData->GetGroupName(group.Id())));
    // Only the marks that change are set: setting one costs far more than reading it.
    for (unsigned i = 0; i < m_groups->GetCount(); ++i) {
        const bool member = groups.count(m_groups->GetString(i)) > 0;
        if (m_groups->IsChecked(i) != member)
            m_groups->Check(i, member);
    }

    // Two parallel lists: the text and the id at the same index make one row, so both must be
    // extended together.
    wxArrayString texts;
    std::vector<void*> ids;
    LinkPosition native;
    const auto shownRow = ShownRows(m_translations);
    while (theData->NextNativeOf(native, id)) {
        // A beginning is all a row shows, and all that is converted.
        texts.push_back(shownRow(ShownText(theData->GetNativeText(native.Id()), RowCharacters)));
        // SelectedId turns this value back into the id, which is how the translation handlers find
        // their record.
        ids.push_back(IdAsClientData(native.Id()));
    }
    // A word without translations has no row 0 to select.
    if (!texts.empty()) {
        // The list copies the pointer values, so ids may go out of scope. They are untyped client
        // data, which the list never deletes.
        m_translations->Append(texts, ids.data());
        m_translations->SetSelection(0);
    }
    // Selecting a row from code raises no wxEVT_LISTBOX, so the counters have to be brought up to
    // date by hand.
    ShowTranslation();
    theData->FillExpressionList(m_expressions, id, ShownRows(m_expressions));
}

void WordEdit::ShowSpelling(const std::string& spelling)
{
    // An edit stores what the box holds: a box that cannot hold the whole
    // spelling shows its beginning and takes no edit.
    const wxString shown = ShownText(spelling, EditableCharacters);
    // ChangeValue sends no wxEVT_TEXT. SetValue would call OnSpellingText as if the user had typed
    // the text of the word just shown.
    m_spelling->ChangeValue(shown);
    m_spelling->SetEditable(shown.length() <= EditableCharacters); // a cut one has the ellipsis too
}

void WordEdit::ShowTranslation()
{
    const int id = GetSelectedTranslationId();
    NativeEntry entry;
    // GetNative is not asked when no row is selected, and entry is read below only if it was
    // filled. A record that is not found is shown like no selection: unticked, with both counts 0.
    const bool shown = id != -1 && theData->GetNative(id, entry);
    m_translationInUse->SetValue(shown && entry.toLearn);
    ShowCount(m_right, shown ? entry.right : 0, kRightMax);
    ShowCount(m_wrong, shown ? entry.wrong : 0, kWrongMax);
}

void WordEdit::UpdateWordInUse()
{
    // Asks the course again instead of using a word already read, so it can also run by itself
    // after a change. ShowWord calls it only once a word is known to be selected.
    m_wordInUse->SetValue(theData->IsWordToLearn(GetSelectedWordId()));
}

int WordEdit::GetSelectedWordId() const
{
    const long row = m_words->GetSelection();
    // The word list is a WordRowList and not a wxListBox, so the helpers of ListRows.h do not fit.
    // The result for no selection is the same -1.
    return row < 0 ? -1 : m_words->GetRowId(row);
}

wxString WordEdit::GetSelectedWordText() const
{
    const long row = m_words->GetSelection();
    return row < 0 ? wxString() : m_words->GetRowText(row);
}

int WordEdit::GetSelectedTranslationId() const
{
    return SelectedId(m_translations);
}

wxString WordEdit::GetSelectedTranslationText() const
{
    // This is the row's text, which ShowWord may have cut to a beginning. Code that needs the
    // whole translation must fetch it by its id.
    return SelectedText(m_translations);
}

int WordEdit::GetSelectedExpressionId() const
{
    return SelectedId(m_expressions);
}

void WordEdit::SearchWord(wxCommandEvent&)
{
    const int row = m_words->Find(m_search->GetValue());
    // A result outside the rows counts as no match: the selection and everything shown for it stay
    // as they are.
    if (row < 0 || row >= m_words->GetCount())
        return;
    m_words->Select(row);
    // A match in row 25 puts row 15 at the top, so ten rows stay visible above it; a match in row
    // 4 scrolls to row 0.
    m_words->ScrollToTop(std::max(0, row - kRowsAbove));
    ShowWord();
}

void WordEdit::OnFilterSelected(wxCommandEvent&)
{
    // The new list starts again at its first row; the word selected before is not looked up in it.
    Reload();
}

void WordEdit::OnWordSelected(wxCommandEvent&)
{
    ShowWord();
}

void WordEdit::OnTranslationSelected(wxCommandEvent&)
{
    // The word stays the same, so only the box and the counters of the translation are refreshed.
    // A full ShowWord would rebuild the list and jump back to its first row.
    ShowTranslation();
}
