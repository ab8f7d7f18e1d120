/*
 * Takes a text from a file or from typing, groups its words under a name, and lets the user choose
 * which unknown words join the course. The constructor builds the controls row by row and binds
 * the handlers last. Grouping and searching both read the text through m_text, which is told of
 * each change in the box. A grouping run empties both lists and puts its unknown words into the
 * left one; the words moved to the right one are what AddUnknownWords() stores. The cut and
 * exclude rules are saved as they are edited and come back in Reload().
 */
#include "dictionary/WordGroup.h"

#include "data/CData.h"
#include "data/LowerCase.h"
#include "data/TrimmedText.h"
#include "data/UserInterface.h"
#include "dictionary/core/FileBytes.h"
#include "dictionary/core/GroupName.h"
#include "dictionary/core/TextDecoder.h"
#include "dictionary/core/WordFilter.h"
#include "dictionary/core/WordGrouping.h"
#include "widgets/CommandDialogs.h"
#include "widgets/SpinCtrlWidth.h"
#include "widgets/WindowText.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wrapsizer.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Allocated once at start-up, in the order the controls are created.
const long ID_STATICTEXT1 = wxNewId();
const long ID_TEXTCTRL1 = wxNewId();
const long ID_BUTTON1 = wxNewId();
const long ID_BUTTON2 = wxNewId();
const long ID_STATICTEXT2 = wxNewId();
const long ID_TEXTCTRL2 = wxNewId();
const long ID_STATICTEXT3 = wxNewId();
const long ID_STATICTEXT4 = wxNewId();
const long ID_STATICTEXT5 = wxNewId();
const long ID_STATICTEXT6 = wxNewId();
const long ID_COMBOBOX1 = wxNewId();
const long ID_TEXTCTRL3 = wxNewId();
const long ID_TEXTCTRL4 = wxNewId();
const long ID_CHECKBOX1 = wxNewId();
const long ID_BUTTON3 = wxNewId();
const long ID_SPINCTRL1 = wxNewId();
const long ID_BUTTON4 = wxNewId();
const long ID_STATICTEXT7 = wxNewId();
const long ID_LISTBOX1 = wxNewId();
const long ID_BUTTON5 = wxNewId();
const long ID_BUTTON6 = wxNewId();
const long ID_BUTTON7 = wxNewId();
const long ID_BUTTON8 = wxNewId();
const long ID_BUTTON9 = wxNewId();
const long ID_CHECKBOX2 = wxNewId();
const long ID_STATICTEXT8 = wxNewId();
const long ID_LISTBOX2 = wxNewId();
const long ID_BUTTON10 = wxNewId();

// Pairs of description and pattern separated by bars, with semicolons between the patterns of one
// entry. The first pair is the one offered at the start, so all three word file types show by
// default.
const char* const FileFilter = "Word files|*.txt;*.srt;*.sub|Text files (*.txt)|*.txt|"
                               "SubRip Subtitles (*.srt)|*.srt|MicroDVD Subtitles (*.sub)|*.sub|"
                               "All files (*.*)|*.*";

wxStaticText* NewLabel(wxWindow* parent, long id, const wxString& text, const char* name)
{
    return new wxStaticText(parent, id, text, wxDefaultPosition, wxDefaultSize, 0, name);
}

wxButton* NewButton(wxWindow* parent, long id, const wxString& text, const wxString& tip, const char* name,
                    long style = 0)
{
    auto* button = new wxButton(parent, id, text, wxDefaultPosition, wxDefaultSize, style, wxDefaultValidator, name);
    // An empty tip leaves the button without a tooltip.
    if (!tip.empty())
        button->SetToolTip(tip);
    return button;
}

// A label over its control; a control without a label sits at the bottom of its row.
wxSizer* LabelledColumn(wxWindow* caption, wxWindow* control, int proportion = 0)
{
    auto* box = new wxBoxSizer(wxVERTICAL);
    // The caption has no border below, because the control's own border already gives the 5 pixels
    // between them.
    box->Add(caption, 0, wxLEFT | wxRIGHT | wxTOP, 5);
    // The proportion goes to the control alone: 0 keeps its natural height, while the lists pass 1
    // to take the spare height under their captions.
    box->Add(control, proportion, wxALL | wxEXPAND, 5);
    return box;
}

} // namespace

WordGroup::WordGroup(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL),
      m_text(nullptr)
{
    // The parts are made top to bottom, which is also the order of the Tab key.
    auto* top = new wxBoxSizer(wxVERTICAL);
    AddFileRow(top);
    AddTextBox(top);
    AddOptionsRow(top);
    AddLists(top);
    AddMoveRow(top);
    SetSizer(top);
    // Bound last, when every control and m_text exist, because the handlers use them without
    // testing for null.
    BindEvents();
}

void WordGroup::AddFileRow(wxSizer* top)
{
    top->Add(NewLabel(this, ID_STATICTEXT1, _("Book, subtitle or text file path"), "ID_STATICTEXT1"), 0,
             wxLEFT | wxRIGHT | wxTOP, 5);
    auto* pathRow = new wxBoxSizer(wxHORIZONTAL);
    m_pathBox = new wxTextCtrl(this, ID_TEXTCTRL1, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY,
                               wxDefaultValidator, "ID_TEXTCTRL1");
    // The path box gives way before the buttons do.
    m_pathBox->SetMinSize(wxSize(80, -1));
    pathRow->Add(m_pathBox, 1, wxALL, 5);
    auto* browse = NewButton(this, ID_BUTTON1, "...", _("Browse file"), "ID_BUTTON1", wxBU_EXACTFIT);
    // The button fits its text but stays at least 20 pixels wide: a best width of 14 gives 20, one
    // of 28 stays 28.
    browse->SetMinSize(wxSize(std::max(20, browse->GetBestSize().GetWidth()), -1));
    pathRow->Add(browse, 0, wxALL, 5);
    pathRow->Add(NewButton(this, ID_BUTTON2, _("&Find in Text"), _("Find words in text"), "ID_BUTTON2"), 0,
                 wxALL | wxALIGN_CENTER_VERTICAL, 5);
    top->Add(pathRow, 0, wxEXPAND, 0);
}

void WordGroup::AddTextBox(wxSizer* top)
{
    top->Add(NewLabel(this, ID_STATICTEXT2, _("Text (words to add to group)"), "ID_STATICTEXT2"), 0,
             wxLEFT | wxRIGHT | wxTOP, 5);
    // The selection stays visible while the find dialog has the focus.
    m_textBox = new wxTextCtrl(this, ID_TEXTCTRL2, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               wxTE_MULTILINE | wxTE_WORDWRAP | wxTE_NOHIDESEL, wxDefaultValidator, "ID_TEXTCTRL2");
    // The font comes before the minimum size, which is worked out from the character height of the
    // font in use: a height of 16 gives a minimum of 24 pixels.
    m_textBox->SetFont(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString));
    // Small minimums: the page must not make the first window taller.
    m_textBox->SetMinSize(wxSize(-1, m_textBox->GetCharHeight() + 8));
    // The text box and the two lists share the spare height, the text box the larger part.
    top->Add(m_textBox, 3, wxALL | wxEXPAND, 5);
    // The wrapper needs the finished box, which is why the constructor starts it with a null
    // pointer.
    m_text = WordGroupText(m_textBox);
}

void WordGroup::AddOptionsRow(wxSizer* top)
{
    // The grouping options in their order, wrapped into as many rows as the width needs.
    auto* options = new wxWrapSizer(wxHORIZONTAL);
    // Without a read-only style the box takes typed text, so a new group name can be entered as
    // well as an existing one picked.
    m_groupBox = new wxComboBox(this, ID_COMBOBOX1, wxEmptyString, wxDefaultPosition, wxSize(150, -1), 0, nullptr, 0,
                                wxDefaultValidator, "ID_COMBOBOX1");
    options->Add(LabelledColumn(NewLabel(this, ID_STATICTEXT3, _("Group name"), "ID_STATICTEXT3"), m_groupBox), 0,
                 wxALIGN_BOTTOM);
    m_cutBox = new wxTextCtrl(this, ID_TEXTCTRL3, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "ID_TEXTCTRL3");
    options->Add(
        LabelledColumn(NewLabel(this, ID_STATICTEXT4, _("Cut End (example: ing;s)"), "ID_STATICTEXT4"), m_cutBox), 0,
        wxALIGN_BOTTOM);
    m_excludeBox = new wxTextCtrl(this, ID_TEXTCTRL4, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "ID_TEXTCTRL4");
    options->Add(LabelledColumn(NewLabel(this, ID_STATICTEXT5, _("Exclude (example: *ing;*'d)"), "ID_STATICTEXT5"),
                                m_excludeBox),
                 0, wxALIGN_BOTTOM);
    m_lowerCaseCheck = new wxCheckBox(this, ID_CHECKBOX1, _("Lower case"), wxDefaultPosition, wxDefaultSize, 0,
                                      wxDefaultValidator, "ID_CHECKBOX1");
    m_lowerCaseCheck->SetValue(true);
    options->Add(m_lowerCaseCheck, 0, wxALL | wxALIGN_BOTTOM, 10);
    options->Add(NewButton(this, ID_BUTTON3, _("&Group"), _("Do word grouping"), "ID_BUTTON3"), 0,
                 wxALL | wxALIGN_BOTTOM, 5);
    // The range is 2 to 100 with 5 at the start, so automatic grouping gets no count below 2.
    m_autoCountSpin = new wxSpinCtrl(this, ID_SPINCTRL1, "5", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 2,
                                     100, 5, "ID_SPINCTRL1");
    FitSpinCtrlWidth(m_autoCountSpin, 50);
    options->Add(LabelledColumn(NewLabel(this, ID_STATICTEXT6, _("Auto 1 till"), "ID_STATICTEXT6"), m_autoCountSpin),
                 0, wxALIGN_BOTTOM);
    // Kept in a member because GroupWords() compares the sender of the event with it to choose
    // between plain and automatic grouping.
    m_autoGroupButton =
        NewButton(this, ID_BUTTON4, _("&Auto Group"),
                  _("Group words in equal quantity groups. Group index will be added to group name"), "ID_BUTTON4");
    options->Add(m_autoGroupButton, 0, wxALL | wxALIGN_BOTTOM, 5);
    top->Add(options, 0, wxEXPAND, 0);
}

void WordGroup::AddLists(wxSizer* top)
{
    // The two lists share the width; their commands follow in a row of their own.
    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    const wxFont listFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Tahoma");
    // Neither list is created with a sorting style, so the words keep the order in which they are
    // appended.
    m_keepList = new wxListBox(this, ID_LISTBOX1, wxDefaultPosition, wxSize(200, -1), 0, nullptr, wxLB_SINGLE,
                               wxDefaultValidator, "ID_LISTBOX1");
    m_keepList->SetFont(listFont);
    // Two rows at least (a row is about 23 pixels).
    m_keepList->SetMinSize(wxSize(200, 46));
    lists->Add(
        LabelledColumn(NewLabel(this, ID_STATICTEXT7, _("Unknown words not to add"), "ID_STATICTEXT7"), m_keepList, 1),
        1, wxEXPAND);
    m_addList = new wxListBox(this, ID_LISTBOX2, wxDefaultPosition, wxSize(200, -1), 0, nullptr, wxLB_SINGLE,
                              wxDefaultValidator, "ID_LISTBOX2");
    m_addList->SetFont(listFont);
    m_addList->SetMinSize(wxSize(200, 46));
    lists->Add(
        LabelledColumn(NewLabel(this, ID_STATICTEXT8, _("Unknown words to add"), "ID_STATICTEXT8"), m_addList, 1), 1,
        wxEXPAND);
    top->Add(lists, 2, wxEXPAND, 0);
}

void WordGroup::AddMoveRow(wxSizer* top)
{
    auto* moves = new wxWrapSizer(wxHORIZONTAL);
    // Created before the arrows because they take their height from it; it joins the row only
    // after them.
    auto* clear = NewButton(this, ID_BUTTON9, _("&Clear"), _("Empty unknown words list"), "ID_BUTTON9");
    // The arrows are as narrow as their text and as high as the other buttons.
    auto arrow = [&](long arrowId, const char* text, const wxString& tip, const char* name) {
        auto* b = NewButton(this, arrowId, text, tip, name, wxBU_EXACTFIT);
        // An arrow is at least 36 pixels wide and grows if its text needs more, for instance with
        // a larger system font.
        b->SetMinSize(wxSize(std::max(36, b->GetBestSize().GetWidth()), clear->GetBestSize().GetHeight()));
        moves->Add(b, 0, wxALL, 5);
    };
    arrow(ID_BUTTON5, ">>", _("Move all words"), "ID_BUTTON5");
    arrow(ID_BUTTON6, ">", _("Move selected word"), "ID_BUTTON6");
    arrow(ID_BUTTON7, "<", _("Move selected word"), "ID_BUTTON7");
    arrow(ID_BUTTON8, "<<", _("Move all words"), "ID_BUTTON8");
    // The Tab key follows the order of creation, which would reach this button before the arrows.
    // Moving it behind the last arrow makes Tab follow the order on screen.
    clear->MoveAfterInTabOrder(FindWindow(ID_BUTTON8));
    moves->Add(clear, 0, wxALL, 5);
    m_clipboardCheck = new wxCheckBox(this, ID_CHECKBOX2, _("Clipboard"), wxDefaultPosition, wxDefaultSize, 0,
                                      wxDefaultValidator, "ID_CHECKBOX2");
    m_clipboardCheck->SetValue(false);
    m_clipboardCheck->SetToolTip(_("Copies selected word into clipboard"));
    moves->Add(m_clipboardCheck, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    moves->Add(NewButton(this, ID_BUTTON10, _("Add &Unknown Words"), wxEmptyString, "ID_BUTTON10"), 0, wxALL, 5);
    top->Add(moves, 0, wxEXPAND, 0);
}

void WordGroup::BindEvents()
{
    // Command events climb from a control to its parent, so the page can catch them all here and
    // tell them apart by id.
    Bind(wxEVT_BUTTON, &WordGroup::BrowseFile, this, ID_BUTTON1);
    Bind(wxEVT_BUTTON, &WordGroup::ShowFindDialog, this, ID_BUTTON2);
    Bind(wxEVT_TEXT, &WordGroup::OnTextChanged, this, ID_TEXTCTRL2);
    Bind(wxEVT_TEXT, &WordGroup::OnCutChanged, this, ID_TEXTCTRL3);
    Bind(wxEVT_TEXT, &WordGroup::OnExcludeChanged, this, ID_TEXTCTRL4);
    Bind(wxEVT_BUTTON, &WordGroup::GroupWords, this, ID_BUTTON3);
    Bind(wxEVT_BUTTON, &WordGroup::OnAutoGroup, this, ID_BUTTON4);
    Bind(wxEVT_LISTBOX, &WordGroup::OnCopyToClipboard, this, ID_LISTBOX1);
    // A double click shares the handler of the matching arrow button, so both ways of moving a
    // word behave alike.
    Bind(wxEVT_LISTBOX_DCLICK, &WordGroup::OnMoveRight, this, ID_LISTBOX1);
    Bind(wxEVT_BUTTON, &WordGroup::OnMoveAllRight, this, ID_BUTTON5);
    Bind(wxEVT_BUTTON, &WordGroup::OnMoveRight, this, ID_BUTTON6);
    Bind(wxEVT_BUTTON, &WordGroup::OnMoveLeft, this, ID_BUTTON7);
    Bind(wxEVT_BUTTON, &WordGroup::OnMoveAllLeft, this, ID_BUTTON8);
    Bind(wxEVT_BUTTON, &WordGroup::OnClear, this, ID_BUTTON9);
    Bind(wxEVT_LISTBOX, &WordGroup::OnCopyToClipboard, this, ID_LISTBOX2);
    Bind(wxEVT_LISTBOX_DCLICK, &WordGroup::OnMoveLeft, this, ID_LISTBOX2);
    Bind(wxEVT_BUTTON, &WordGroup::AddUnknownWords, this, ID_BUTTON10);
}

WordGroup::~WordGroup()
{
    // The dialog is destroyed with the page's children, after the page's own members.
    if (m_findDialog != nullptr) {
        // Each Unbind() repeats the arguments of its Bind(), which is how the entry is found. If
        // they stayed bound, a later event of the dialog would call into a page whose members are
        // already gone.
        m_findDialog->Unbind(wxEVT_FIND, &WordGroup::OnFind, this);
        m_findDialog->Unbind(wxEVT_FIND_NEXT, &WordGroup::OnFind, this);
        m_findDialog->Unbind(wxEVT_FIND_CLOSE, &WordGroup::OnFindClose, this);
    }
}

void WordGroup::Reload()
{
    // ChangeValue() sends no text event, unlike SetValue(), so loading the settings does not run
    // the change handlers and write them straight back.
    m_excludeBox->ChangeValue(theData->GetSetting('g', "exclude"));
    m_cutBox->ChangeValue(theData->GetSetting('g', "cut"));
    theData->FillGroupList(m_groupBox, false);
    // Refilling offers the groups as choices but leaves the name blank, so the user has to name
    // the target before grouping.
    m_groupBox->ChangeValue(wxEmptyString);
}

void WordGroup::OnTextChanged(wxCommandEvent&)
{
    m_text.Changed();
}

void WordGroup::OnCutChanged(wxCommandEvent&)
{
    // Saved at every change of the box, so there is no separate step for keeping the rule.
    theData->SetSetting('g', "cut", m_cutBox->GetValue(), false);
}

void WordGroup::OnExcludeChanged(wxCommandEvent&)
{
    theData->SetSetting('g', "exclude", m_excludeBox->GetValue(), false);
}

void WordGroup::BrowseFile(wxCommandEvent&)
{
    wxString path;
    // Cancelling the dialog leaves both the path and the text as they were.
    if (!Dialogs().ChooseFile(this, _("Choose a file"), FileFilter, path))
        return;
    m_pathBox->ChangeValue(path);
    bool opened = false;
    {
        // The inner braces end the busy state before the error message below waits for the user.
        BusyScope busy;
        std::string bytes;
        opened = ReadFileBytes(path, bytes);
        if (opened) {
            // The bytes are converted in place, so Load() receives UTF-8 whatever the file used.
            // They are then moved to spare a copy of a whole book, and must not be read
            // afterwards.
            DecodeTextToUtf8(bytes, LocalCharset());
            m_text.Load(std::move(bytes));
        }
    }
    if (!opened)
        Ui().ShowError(WithPath(_("Can not open file"), path));
}

// Moves one row to the end of the other list and reports whether there was such a row. A word
// moved away and back therefore ends up last, not in its old place.
bool WordGroup::MoveWord(wxListBox* from, wxListBox* to, int index, bool reselect)
{
    // Covers both -1, which stands for no selection, and an index past the end.
    if (index < 0 || index >= static_cast<int>(from->GetCount()))
        return false;
    // The text must be read before the row is deleted, as the index then means the next word.
    to->Append(from->GetString(static_cast<unsigned>(index)));
    from->Delete(static_cast<unsigned>(index));
    const int count = static_cast<int>(from->GetCount());
    // The following word slides into the freed index, so pressing an arrow repeatedly walks down
    // the list. Removing row 2 of three leaves two rows, and min(2, 1) selects row 1, the new last
    // one. An emptied list gets no selection.
    if (reselect && count > 0)
        from->SetSelection(std::min(index, count - 1));
    return true;
}

void WordGroup::OnMoveAllRight(wxCommandEvent&)
{
    // Taking row 0 each time keeps the words in order, and every pass shortens the list by one, so
    // the loop ends. Selecting a row in between would be wasted work.
    while (m_keepList->GetCount() > 0)
        MoveWord(m_keepList, m_addList, 0, false);
}

void WordGroup::OnMoveRight(wxCommandEvent&)
{
    const int selection = m_keepList->GetSelection();
    // Only the arrow button can arrive here without a selection; the click is then ignored.
    if (selection != wxNOT_FOUND)
        MoveWord(m_keepList, m_addList, selection, true);
}

void WordGroup::OnMoveLeft(wxCommandEvent&)
{
    const int selection = m_addList->GetSelection();
    if (selection != wxNOT_FOUND)
        MoveWord(m_addList, m_keepList, selection, true);
}

void WordGroup::OnMoveAllLeft(wxCommandEvent&)
{
    // The words go behind those already in the left list, in their present order.
    while (m_addList->GetCount() > 0)
        MoveWord(m_addList, m_keepList, 0, false);
}

void WordGroup::OnClear(wxCommandEvent&)
{
    // Only the left list is emptied; words already chosen for adding stay in the right one.
    m_keepList->Clear();
}

void WordGroup::OnCopyToClipboard(wxCommandEvent& event)
{
    if (!m_clipboardCheck->GetValue())
        return;
    // Both lists share this handler, so the sender tells which selection to copy.
    auto* list = dynamic_cast<wxListBox*>(event.GetEventObject());
    if (list == nullptr)
        return;
    const wxString text = list->GetStringSelection();
    if (text.empty())
        return;
    // The copy is skipped when the clipboard cannot be opened. The data object belongs to the
    // clipboard once it is set.
    if (wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }
}

bool WordGroup::CheckGroupName(wxString& name)
{
    // The trimmed name is handed back through the parameter, so callers store exactly the name
    // that was checked. Spaces alone count as empty.
    name = Trimmed(m_groupBox->GetValue());
    if (name.empty()) {
        Ui().ShowError(_("There is an empty group name."), this);
        return false;
    }
    return CheckStorableGroupName(name);
}

void WordGroup::OnAutoGroup(wxCommandEvent& event)
{
    // Only forwards: GroupWords() recognises the automatic mode by the sender, so the event must
    // be passed on unchanged.
    GroupWords(event);
}

void WordGroup::GroupWords(wxCommandEvent& event)
{
    wxString name;
    // Checked before the lists are cleared, so a refused name leaves the result of the previous
    // run in place.
    if (!CheckGroupName(name))
        return;
    const bool autoGroup = event.GetEventObject() == m_autoGroupButton;
    // The filter takes the options as they stand now, and later edits affect only the next run. It
    // is declared before the grouping built on it, so it is destroyed after it.
    const WordFilter filter(m_lowerCaseCheck->GetValue(), m_excludeBox->GetValue(), m_cutBox->GetValue());
    WordGrouping grouping(filter);
    // Words left from an earlier run are dropped, including those already moved to the right list
    // but not yet added.
    m_keepList->Clear();
    m_addList->Clear();
    if (autoGroup) {
        grouping.AutoGroup(m_text.Words(), name, m_autoCountSpin->GetValue());
        // Each new group is appended and selected in turn, so the last one remains selected.
        for (const wxString& group : grouping.NewGroups())
            m_groupBox->SetSelection(m_groupBox->Append(group));
    } else {
        grouping.Group(m_text.Words(), name);
        // Names are compared without regard to case: typing "verbs" while "Verbs" is listed adds
        // no second entry.
        const wxString lowered = LowerCase(name);
        bool listed = false;
        for (unsigned i = 0; i < m_groupBox->GetCount() && !listed; ++i)
            listed = LowerCase(m_groupBox->GetString(i)) == lowered;
        // A name found in the list leaves the box showing what was typed.
        if (!listed)
            m_groupBox->SetSelection(m_groupBox->Append(name));
    }
    // The words are collected first and appended in one call, which spares the list an update for
    // each word of a long text.
    if (!grouping.Unknown().empty()) {
        wxArrayString unknown;
        unknown.reserve(grouping.Unknown().size());
        for (const wxString& word : grouping.Unknown())
            unknown.push_back(word);
        m_keepList->Append(unknown);
    }
    // The message gives the typed name in automatic mode too, not the names returned by
    // NewGroups().
    Ui().ShowInformation(wxString::Format(_("%d words added to group(s) '%s'."), grouping.Count(), name));
}

void WordGroup::AddUnknownWords(wxCommandEvent&)
{
    if (m_addList->GetCount() == 0) {
        Ui().ShowError(_("Nothing to do. Please add unknown words to list."));
        return;
    }
    wxString name;
    if (!CheckGroupName(name))
        return;
    int groupId = -1;
    // The result is not tested: a group that already exists serves as well, since the words below
    // are put into it by name.
    theData->AddGroup(ToCourse(name), groupId);
    for (unsigned i = 0; i < m_addList->GetCount(); ++i) {
        // Set back to -1 for every word, so one for which the course gives no id is skipped
        // instead of reusing the id of the word before it.
        int id = -1;
        theData->AddWord(ToCourse(m_addList, i), id);
        if (id != -1)
            theData->SetWordGroup(id, ToCourse(name), true);
    }
    // Emptied after the loop, which reads its words from this list by index. The left list is left
    // alone.
    m_addList->Clear();
}

void WordGroup::ShowFindDialog(wxCommandEvent&)
{
    // At most one find dialog exists; a second request brings it to the front with its search
    // still entered.
    if (m_findDialog != nullptr) {
        m_findDialog->Raise();
        m_findDialog->SetFocus();
        return;
    }
    // The dialog keeps a pointer to m_findData and writes the search into it, so the data has to
    // be a member that outlives it; it also carries the last search over to the next dialog. The
    // choice of direction is hidden because OnFind() does not read one.
    m_findDialog = new wxFindReplaceDialog(this, &m_findData, _("Find text"), wxFR_NOUPDOWN);
    // Bound on the dialog: a top-level dialog's events do not reach the page.
    m_findDialog->Bind(wxEVT_FIND, &WordGroup::OnFind, this);
    m_findDialog->Bind(wxEVT_FIND_NEXT, &WordGroup::OnFind, this);
    m_findDialog->Bind(wxEVT_FIND_CLOSE, &WordGroup::OnFindClose, this);
    m_findDialog->Show();
}

void WordGroup::OnFindClose(wxFindDialogEvent&)
{
    if (m_findDialog != nullptr) {
        m_findDialog->Unbind(wxEVT_FIND, &WordGroup::OnFind, this);
        m_findDialog->Unbind(wxEVT_FIND_NEXT, &WordGroup::OnFind, this);
        m_findDialog->Unbind(wxEVT_FIND_CLOSE, &WordGroup::OnFindClose, this);
        // Destroy() puts the deletion off until pending events are done. A plain delete would free
        // the dialog while its own close event is still being handled.
        m_findDialog->Destroy();
    }
    // Without this the next request would raise a destroyed dialog, and the destructor would
    // unbind from it.
    m_findDialog = nullptr;
}

void WordGroup::OnFind(wxFindDialogEvent& event)
{
    const int flags = event.GetFlags();
    const wxString& text = m_text.Wide();
    // The first search and the repeated one arrive here alike, so it is m_finder and not the event
    // type that settles where to look next.
    switch (m_finder.Find(text, event.GetFindString(), (flags & wxFR_WHOLEWORD) != 0, (flags & wxFR_MATCHCASE) != 0)) {
    case TextFinder::Result::Found: {
        const long length = static_cast<long>(text.length());
        // Both ends are held within the text: with 100 characters, a match at 98 of length 5
        // selects 98 to 100 instead of running on to 103.
        const long start = std::min(static_cast<long>(m_finder.MatchStart()), length);
        const long end = std::min(static_cast<long>(m_finder.MatchStart() + m_finder.MatchLength()), length);
        m_textBox->SetSelection(start, end);
        // Selecting alone need not scroll, so the start of the match is brought into view.
        m_textBox->ShowPosition(start);
        break;
    }
    case TextFinder::Result::InvalidPattern:
        Ui().ShowError(_("Invalid regular expression"));
        break;
    case TextFinder::Result::NoMoreMatches:
        Ui().ShowError(_("No more matches"));
        break;
    case TextFinder::Result::NoMatch:
        Ui().ShowError(_("No match"));
        break;
    // Nothing to report, so the selection stays as it is and no message appears.
    case TextFinder::Result::NoQuery:
        break;
    }
}
