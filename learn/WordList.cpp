#include "learn/WordList.h"

#include "data/CData.h"
#include "data/gui/ListItemRows.h"
#include "platform/PlainScrollbars.h"
#include "widgets/FocusWhenShown.h"
#include "widgets/ShownText.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdint>

namespace {

// Allocated once at start-up, rows top to bottom and left to right; both pages
// share them.
const long ID_STATICTEXT6 = wxNewId();
const long ID_TEXTCTRL3 = wxNewId();
const long ID_STATICTEXT7 = wxNewId();
const long ID_TEXTCTRL4 = wxNewId();
const long ID_STATICTEXT1 = wxNewId();
const long ID_TEXTCTRL2 = wxNewId();
const long ID_STATICTEXT4 = wxNewId();
const long ID_TEXTCTRL1 = wxNewId();
const long ID_STATICTEXT2 = wxNewId();
const long ID_BUTTON4 = wxNewId();
const long ID_BUTTON5 = wxNewId();
const long ID_BUTTON6 = wxNewId();
const long ID_LISTBOX2 = wxNewId();
const long ID_BUTTON1 = wxNewId();
const long ID_BUTTON2 = wxNewId();
const long ID_BUTTON3 = wxNewId();
const long ID_STATICTEXT3 = wxNewId();
const long ID_LISTBOX3 = wxNewId();
const long ID_STATICTEXT8 = wxNewId();
const long ID_TEXTCTRL5 = wxNewId();

const int ChoiceCount = 8;
const wxColour Black(0, 0, 0);
const wxColour RightGreen(0, 136, 0);
const wxColour WrongRed(255, 0, 0);

// 150 pixels hold all eight answers where a list row is a line of its font;
// GTK's rows are about 23 pixels, so the list grows to show every answer.
// A list asks for the width of its longest row: with a long translation the
// page would grow wider than the window and push its right-hand buttons out.
constexpr int ListMinWidth = 100;

int ChoicesHeight(const wxListBox* list)
{
    const int row = list->GetCharHeight() + 8;
    return std::max(150, ChoiceCount * row + 6);
}

wxFont ListFont()
{
    return wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Tahoma");
}

wxSizerFlags BoxFlags()
{
    return wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, 5);
}

// The page is a grid of three columns: the answers' buttons stand either
// side of the answers, and every other row has its control in the middle.
void AddMiddle(wxFlexGridSizer* grid, wxWindow* window, const wxSizerFlags& flags)
{
    grid->AddSpacer(0);
    grid->Add(window, flags);
    grid->AddSpacer(0);
}

wxStaticText* AddLabel(wxWindow* page, wxFlexGridSizer* grid, long id, const wxString& text, const char* name,
                       bool bold)
{
    auto* control = new wxStaticText(page, id, text, wxDefaultPosition, wxDefaultSize, 0, name);
    if (bold)
        control->SetFont(wxFont(wxFontInfo().Family(wxFONTFAMILY_DEFAULT).Bold()));
    AddMiddle(grid, control, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, 5));
    return control;
}

wxTextCtrl* AddBox(wxWindow* page, wxFlexGridSizer* grid, long id, const char* name)
{
    auto* control = new wxTextCtrl(page, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY,
                                   wxDefaultValidator, name);
    control->SetFont(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    AddMiddle(grid, control, BoxFlags());
    return control;
}

// Known, Next and Answer, top to bottom, with the given ids and names.
// Only the left-hand column has mnemonics: with two buttons of one mnemonic
// Alt+letter would only move the focus between them.
void AddButtonColumn(wxWindow* page, wxFlexGridSizer* grid, bool mnemonics, const long (&ids)[3],
                     const char* const (&names)[3])
{
    const wxString labels[] = {_("Kno&wn"), _("&Next"), _("&Answer")};
    auto* column = new wxBoxSizer(wxVERTICAL);
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            column->AddStretchSpacer();
        const wxString label = mnemonics ? labels[i] : wxStripMenuCodes(labels[i], wxStrip_Mnemonics);
        column->Add(new wxButton(page, ids[i], label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                 names[i]),
                    wxSizerFlags().Expand());
    }
    grid->Add(column, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, 5));
}

} // namespace

wxBEGIN_EVENT_TABLE(WordList, wxScrolledWindow)
wxEND_EVENT_TABLE()

WordList::WordList(wxWindow* parent, wxWindowID id)
    : wxScrolledWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxHSCROLL | wxVSCROLL)
{
    auto* grid = new wxFlexGridSizer(3, 0, 0);
    grid->AddGrowableCol(1);
    BuildQuestionRows(grid);
    BuildChoiceRow(grid);
    BuildExpressionRows(grid);

    SetSizer(grid);
    SetScrollRate(10, 10);
    FitInside();
    UsePlainScrollbars(this);
    BindCommands();
}

void WordList::BuildQuestionRows(wxFlexGridSizer* grid)
{
    AddLabel(this, grid, ID_STATICTEXT6, _("Previous word"), "ID_STATICTEXT6", false);
    m_previousWord = AddBox(this, grid, ID_TEXTCTRL3, "ID_TEXTCTRL3");
    AddLabel(this, grid, ID_STATICTEXT7, _("Previous answer"), "ID_STATICTEXT7", false);
    m_previousAnswer = AddBox(this, grid, ID_TEXTCTRL4, "ID_TEXTCTRL4");
    // TRANSLATORS: the counter above the question before the first one is drawn
    m_counterLabel = AddLabel(this, grid, ID_STATICTEXT1, _("Word"), "ID_STATICTEXT1", true);
    m_question = AddBox(this, grid, ID_TEXTCTRL2, "ID_TEXTCTRL2");
    AddLabel(this, grid, ID_STATICTEXT4, _("Answer"), "ID_STATICTEXT4", true);
    m_answer = AddBox(this, grid, ID_TEXTCTRL1, "ID_TEXTCTRL1");
    AddLabel(this, grid, ID_STATICTEXT2, _("Translation"), "ID_STATICTEXT2", true);
}

void WordList::BuildChoiceRow(wxFlexGridSizer* grid)
{
    AddButtonColumn(this, grid, true, {ID_BUTTON4, ID_BUTTON5, ID_BUTTON6}, {"ID_BUTTON4", "ID_BUTTON5", "ID_BUTTON6"});
    m_choices = new wxListBox(this, ID_LISTBOX2, wxDefaultPosition, wxSize(-1, 150), 0, nullptr, wxLB_SINGLE,
                              wxDefaultValidator, "ID_LISTBOX2");
    m_choices->SetFont(ListFont());
    m_choices->SetMinSize(wxSize(ListMinWidth, ChoicesHeight(m_choices)));
    grid->Add(m_choices, BoxFlags());
    AddButtonColumn(this, grid, false, {ID_BUTTON1, ID_BUTTON2, ID_BUTTON3}, {"ID_BUTTON1", "ID_BUTTON2", "ID_BUTTON3"});
}

void WordList::BuildExpressionRows(wxFlexGridSizer* grid)
{
    AddLabel(this, grid, ID_STATICTEXT3, _("Expressions"), "ID_STATICTEXT3", true);
    m_expressions = new wxListBox(this, ID_LISTBOX3, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE,
                                  wxDefaultValidator, "ID_LISTBOX3");
    m_expressions->SetFont(ListFont());
    m_expressions->SetMinSize(wxSize(ListMinWidth, -1));
    AddMiddle(grid, m_expressions, BoxFlags());
    grid->AddGrowableRow(11); // the expressions list takes the height that is left
    AddLabel(this, grid, ID_STATICTEXT8, _("Next word"), "ID_STATICTEXT8", false);
    m_nextWord = AddBox(this, grid, ID_TEXTCTRL5, "ID_TEXTCTRL5");
}

void WordList::BindCommands()
{
    Bind(wxEVT_BUTTON, &WordList::OnKnown, this, ID_BUTTON1);
    Bind(wxEVT_BUTTON, &WordList::OnKnown, this, ID_BUTTON4);
    Bind(wxEVT_BUTTON, &WordList::Next, this, ID_BUTTON2);
    Bind(wxEVT_BUTTON, &WordList::Next, this, ID_BUTTON5);
    Bind(wxEVT_BUTTON, &WordList::ShowAnswer, this, ID_BUTTON3);
    Bind(wxEVT_BUTTON, &WordList::ShowAnswer, this, ID_BUTTON6);
    Bind(wxEVT_LISTBOX, &WordList::CheckAnswer, this, ID_LISTBOX2);
    // What the learner does on the answers, apart from what the focus does.
    m_choices->Bind(wxEVT_KEY_DOWN, &WordList::OnChoicesInput, this);
    m_choices->Bind(wxEVT_LEFT_DOWN, &WordList::OnChoicesInput, this);
}

WordList::~WordList()
{
}

void WordList::Start(int mode)
{
    m_currentId = -1;
    m_askedEntry = -1;
    m_mode = mode;
    m_choices->Clear();
    m_learnerInput = false;
    m_expressions->Clear();
    m_answer->ChangeValue(wxEmptyString);
    if (theData == nullptr)
        return;
    theData->ShuffleNatives();
    m_total = theData->CountNativesToLearn();
    m_position = 0;
    m_answered = false;
    DoNext();
    if (m_currentId == -1) {
        // Nothing to learn: what the boxes showed may belong to another course,
        // so nothing of it stays on the page.
        m_question->ChangeValue(wxEmptyString);
        m_previousWord->ChangeValue(wxEmptyString);
        m_previousAnswer->ChangeValue(wxEmptyString);
        m_nextWord->ChangeValue(wxEmptyString);
        m_counterLabel->SetLabel(_("Word"));
        Layout();
        return;
    }
    // The learner answers here: the boxes above are only read.
    FocusWhenShown(m_choices);
}

wxString WordList::WordWithSpelling(int foreignId) const
{
    const wxString word = ShownText(theData->GetWordText(foreignId), BoxCharacters());
    return word + theData->GetSpelling(foreignId, SpellingView());
}

wxString WordList::NativeText(int nativeId) const
{
    return ShownText(theData->GetNativeText(nativeId), BoxCharacters());
}

size_t WordList::BoxCharacters() const
{
    // The boxes share the middle column's width.
    return ShownCharacters(m_question, m_question->GetSize().GetWidth());
}

void WordList::DoNext()
{
    CData& data = *theData;
    const int leaving = m_askedEntry;
    wxString previousWord;
    wxString previousAnswer;
    if (m_mode == 0) {
        if (leaving != -1)
            previousWord = WordWithSpelling(data.GetNativeWordId(leaving));
        if (m_currentId != -1)
            previousAnswer = NativeText(m_currentId);
    } else {
        previousWord = NativeText(leaving);
        if (m_currentId != -1)
            previousAnswer = WordWithSpelling(m_currentId);
    }

    const int entry = data.NextNative(true);
    if (entry == -1)
        return;
    const int word = data.GetNativeWordId(entry);
    if (m_mode == 0 && word == -1)
        return;
    ++m_position;
    m_askedEntry = entry;

    wxString question;
    wxString nextWord;
    const int following = data.NextNative(false);
    // The rows keep their ids: the answers are told apart by them, not by
    // the texts shown.
    m_learnerInput = false;
    if (m_mode == 0) {
        data.FillNativeChoices(m_choices, word, entry, ChoiceCount, ShownRows(m_choices));
        m_currentId = entry;
        question = WordWithSpelling(word);
        if (following != -1)
            nextWord = ShownText(data.GetWordText(data.GetNativeWordId(following)), BoxCharacters());
    } else {
        data.FillWordChoices(m_choices, entry, ChoiceCount, ShownRows(m_choices));
        m_currentId = word;
        question = NativeText(entry);
        if (following != -1)
            nextWord = NativeText(following);
    }

    m_answer->ChangeValue(wxEmptyString);
    m_expressions->Clear();
    m_question->ChangeValue(ShownInBox(question, m_question));
    m_nextWord->ChangeValue(ShownInBox(nextWord, m_nextWord));
    m_previousWord->ChangeValue(ShownInBox(previousWord, m_previousWord));
    m_previousAnswer->ChangeValue(ShownInBox(previousAnswer, m_previousAnswer));
    m_counterLabel->SetLabel(wxString::Format(_("Word %d / %d"), m_position, m_total));
    Layout(); // the counter label grows with its text

    if (m_mode == 0)
        data.PlayWord(word);
    m_answered = false;
}

int WordList::GetSelectedId() const
{
    const int selection = m_choices->GetSelection();
    if (selection == wxNOT_FOUND)
        return -1;
    return static_cast<int>(reinterpret_cast<intptr_t>(m_choices->GetClientData(selection)));
}

void WordList::DoCheck()
{
    CData& data = *theData;
    const int chosen = GetSelectedId();
    wxString answer;
    wxColour colour = Black;
    int word = -1;
    if (chosen != -1) {
        const bool right = chosen == m_currentId;
        colour = right ? RightGreen : WrongRed;
        if (m_mode == 0) {
            word = data.GetNativeWordId(chosen);
            if (right) {
                if (!m_answered)
                    data.SetRight(chosen, 1, true);
                ShowExpressions(word);
            } else if (!m_answered) {
                data.SetWrong(m_currentId, 1, true);
            }
            answer = WordWithSpelling(word) + " - " + ShownText(data.GetNativesText(word), BoxCharacters());
        } else {
            word = chosen;
            const int asked = m_askedEntry;
            if (right) {
                if (!m_answered)
                    data.SetRight(asked, 1, true);
                ShowExpressions(word);
            } else if (!m_answered) {
                data.SetWrong(asked, 1, true);
            }
            wxString spelling = data.GetSpelling(word, SpellingView());
            if (!spelling.empty()) {
                spelling.Trim(false);
                spelling += " ";
            }
            answer = spelling + ShownText(data.GetNativesText(word), BoxCharacters());
        }
    }
    m_answer->SetValue(ShownInBox(answer, m_answer));
    m_answer->SetForegroundColour(colour);
    if (word != -1)
        data.PlayWord(word);
    m_answered = true;
}

void WordList::ShowExpressions(int foreignId)
{
    m_expressions->Clear();
    AppendListItems(m_expressions, theData->CollectExpressionList(foreignId), true, ShownRows(m_expressions));
}

void WordList::OnKnown(wxCommandEvent&)
{
    if (theData == nullptr)
        return;
    const int entry = m_askedEntry;
    if (entry == -1)
        return;
    theData->SetNativeToLearn(entry, false);
    DoNext();
}

void WordList::Next(wxCommandEvent&)
{
    if (theData != nullptr)
        DoNext();
}

void WordList::ShowAnswer(wxCommandEvent&)
{
    if (theData == nullptr || m_currentId == -1)
        return;
    const int entry = m_mode == 0 ? m_currentId : m_askedEntry;
    if (!m_answered) {
        theData->SetWrong(entry, 1, true);
        m_answered = true;
    }
    // The right choice by its id: a long text shows cut in its row.
    for (unsigned int row = 0; row < m_choices->GetCount(); ++row) {
        if (reinterpret_cast<intptr_t>(m_choices->GetClientData(row)) == m_currentId) {
            m_choices->SetSelection(static_cast<int>(row));
            break;
        }
    }
    DoCheck();
    m_answer->SetForegroundColour(Black);
}

void WordList::CheckAnswer(wxCommandEvent&)
{
    if (!m_learnerInput) {
        // The cursor stays on the row: Space or Return there picks it.
        m_choices->SetSelection(wxNOT_FOUND);
        return;
    }
    if (theData != nullptr)
        DoCheck();
}

void WordList::OnChoicesInput(wxEvent& event)
{
    auto* key = dynamic_cast<wxKeyEvent*>(&event);
    const int code = key != nullptr ? key->GetKeyCode() : WXK_NONE;
    // Tab only passes through, and Alt or Ctrl keys belong to the window.
    if (key == nullptr || (code != WXK_TAB && (key->GetModifiers() & (wxMOD_ALT | wxMOD_CONTROL)) == 0))
        m_learnerInput = true;
    const bool choosing = code == WXK_DOWN || code == WXK_UP || code == WXK_NUMPAD_DOWN || code == WXK_NUMPAD_UP ||
                          code == WXK_SPACE || code == WXK_RETURN || code == WXK_NUMPAD_ENTER;
    // After a new question GTK's cursor has no row: its first arrow key would
    // go one row past the first, Space and Return would choose nothing. The
    // first of these keys of a question chooses the first answer.
    if (choosing && key->GetModifiers() == wxMOD_NONE && m_choices->GetSelection() == wxNOT_FOUND &&
        m_choices->GetCount() > 0) {
        m_choices->SetSelection(0);
        if (theData != nullptr)
            DoCheck();
        return;
    }
    event.Skip();
}
