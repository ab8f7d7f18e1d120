/*
 * Plays rounds in which the learner types words that match three letters. NewRound takes a source
 * word from the course, sets up m_round with it and offers every usable word as a candidate. After
 * that m_round judges the answers and holds the words still to find, while the widgets mirror it:
 * OnAnswerEnter turns each outcome into a message or a new list row. Asking for the computer's
 * answers lists the remaining words and locks the input until the next round. Rows in both lists
 * carry their word's id, through which a selection finds its translation.
 */
#include "games/GameCatchword.h"

#include "data/CData.h"
#include "data/UserInterface.h"
#include "data/gui/ListItemRows.h"
#include "games/core/GameWords.h"
#include "widgets/FocusWhenShown.h"
#include "widgets/ShownText.h"
#include "widgets/WindowText.h"
#include "widgets/WrappingText.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdint>
#include <cstdlib>

namespace {

// Drawn while the program starts, so the values depend on initialisation order and must not be
// stored between runs. The unnamed namespace lets another page use the same names for its own ids.
const long ID_STATICTEXT1 = wxNewId();
const long ID_STATICTEXT2 = wxNewId();
const long ID_STATICTEXT3 = wxNewId();
const long ID_STATICTEXT4 = wxNewId();
const long ID_STATICTEXT5 = wxNewId();
const long ID_TEXTCTRL1 = wxNewId();
const long ID_STATICTEXT6 = wxNewId();
const long ID_TEXTCTRL2 = wxNewId();
const long ID_STATICTEXT7 = wxNewId();
const long ID_STATICTEXT8 = wxNewId();
const long ID_LISTBOX1 = wxNewId();
const long ID_LISTBOX2 = wxNewId();
const long ID_BUTTON1 = wxNewId();
const long ID_BUTTON2 = wxNewId();
const long ID_STATICLINE1 = wxNewId();
const long ID_STATICTEXT9 = wxNewId();

// No bottom border: the gap under a caption is the top border of the box that follows.
wxSizerFlags CaptionFlags()
{
    return wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, 5);
}

wxSizerFlags BoxFlags()
{
    return wxSizerFlags().Expand().Border(wxALL, 5);
}

// Both columns share spare width. A proportion above 0 also lets the first row take spare height;
// with 0 the grid grows in width only.
wxFlexGridSizer* TwoColumns(int proportion)
{
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(0);
    grid->AddGrowableCol(1);
    if (proportion > 0)
        grid->AddGrowableRow(0);
    return grid;
}

// The label goes in through the constructor, where an '&' marks a mnemonic. That suits fixed
// captions; text from the course is set later with SetLabelText.
wxStaticText* NewText(wxWindow* parent, long textId, const wxString& label, const char* name)
{
    return new wxStaticText(parent, textId, label, wxDefaultPosition, wxDefaultSize, 0, name);
}

} // namespace

// Empty, yet required by the declaration in the class; the handlers are bound in the constructor.
wxBEGIN_EVENT_TABLE(GameCatchword, wxPanel)
wxEND_EVENT_TABLE()

GameCatchword::GameCatchword(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL)
{
    // The order of the Build calls is the order on the page and, as wxWidgets tabs through
    // children in creation order, also the keyboard order.
    auto* main = new wxBoxSizer(wxVERTICAL);
    BuildLetterRow(main);
    BuildWordBoxes(main);
    BuildAnswerLists(main);
    BuildButtons(main);
    main->Add(new wxStaticLine(this, ID_STATICLINE1, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL,
                               "ID_STATICLINE1"),
              wxSizerFlags().Expand().Border(wxALL, 5));
    main->Add(new WrappingText(this, ID_STATICTEXT9, _("To think of words containing three chosen letters."), 0,
                               "ID_STATICTEXT9"),
              wxSizerFlags().Expand().Border(wxALL, 5));
    SetSizer(main);
    main->Fit(this);
    // Makes the fitted size the panel's minimum.
    main->SetSizeHints(this);

    // Binding waits until the Build methods have run, because the widget pointers are null before.
    // Both lists share one handler, which asks the event for its source.
    m_answer->Bind(wxEVT_TEXT_ENTER, &GameCatchword::OnAnswerEnter, this);
    m_answers->Bind(wxEVT_LISTBOX, &GameCatchword::OnListSelect, this);
    m_computerAnswers->Bind(wxEVT_LISTBOX, &GameCatchword::OnListSelect, this);
    m_answerButton->Bind(wxEVT_BUTTON, &GameCatchword::OnComputerAnswers, this);
    m_nextButton->Bind(wxEVT_BUTTON, &GameCatchword::OnNext, this);
}

void GameCatchword::BuildLetterRow(wxSizer* main)
{
    const wxFont boldFont(wxFontInfo().Family(wxFONTFAMILY_DEFAULT).Bold());
    // The grid fills row by row: two captions, then the two values beneath them.
    wxFlexGridSizer* top = TwoColumns(0);
    top->Add(NewText(this, ID_STATICTEXT1, _("Letters"), "ID_STATICTEXT1"), CaptionFlags());
    // TRANSLATORS: caption of the number of fitting words still to find
    top->Add(NewText(this, ID_STATICTEXT2, _("Count"), "ID_STATICTEXT2"), CaptionFlags());
    // This label and the count's are placeholders until NewRound sets the real values.
    m_letters = NewText(this, ID_STATICTEXT3, _("Letters"), "ID_STATICTEXT3");
    m_letters->SetFont(boldFont);
    top->Add(m_letters, wxSizerFlags().CentreVertical().Border(wxALL, 5));
    m_count = NewText(this, ID_STATICTEXT4, _("Count"), "ID_STATICTEXT4");
    m_count->SetFont(boldFont);
    top->Add(m_count, wxSizerFlags().CentreVertical().Border(wxALL, 5));
    main->Add(top, wxSizerFlags().Expand());
}

void GameCatchword::BuildWordBoxes(wxSizer* main)
{
    main->Add(NewText(this, ID_STATICTEXT5, _("Foreign"), "ID_STATICTEXT5"), CaptionFlags());
    // Without wxTE_PROCESS_ENTER the box would send no wxEVT_TEXT_ENTER, and OnAnswerEnter would
    // not run.
    m_answer = new wxTextCtrl(this, ID_TEXTCTRL1, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                              wxTE_PROCESS_ENTER, wxDefaultValidator, "ID_TEXTCTRL1");
    main->Add(m_answer, BoxFlags());
    main->Add(NewText(this, ID_STATICTEXT6, _("Native"), "ID_STATICTEXT6"), CaptionFlags());
    m_native = new wxTextCtrl(this, ID_TEXTCTRL2, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY,
                              wxDefaultValidator, "ID_TEXTCTRL2");
    main->Add(m_native, BoxFlags());
}

void GameCatchword::BuildAnswerLists(wxSizer* main)
{
    // The captions have a grid of their own, so the growable first row of the grid below is the
    // lists themselves.
    wxFlexGridSizer* captions = TwoColumns(0);
    captions->Add(NewText(this, ID_STATICTEXT7, _("Answers"), "ID_STATICTEXT7"), CaptionFlags());
    captions->Add(NewText(this, ID_STATICTEXT8, _("Computer answers"), "ID_STATICTEXT8"), CaptionFlags());
    main->Add(captions, wxSizerFlags().Expand());
    wxFlexGridSizer* lists = TwoColumns(1);
    m_answers = new wxListBox(this, ID_LISTBOX1, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE,
                              wxDefaultValidator, "ID_LISTBOX1");
    lists->Add(m_answers, BoxFlags());
    m_computerAnswers = new wxListBox(this, ID_LISTBOX2, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                      wxLB_SINGLE, wxDefaultValidator, "ID_LISTBOX2");
    lists->Add(m_computerAnswers, BoxFlags());
    // A list asks for room by its rows; fixed here, a long list of computer
    // answers scrolls inside its box instead of pushing the buttons off the page.
    for (wxListBox* list : {m_answers, m_computerAnswers})
        list->SetMinSize(wxSize(100, 70));
    // The only item of the page with a proportion, so all spare height goes to the lists.
    main->Add(lists, wxSizerFlags(1).Expand());
}

void GameCatchword::BuildButtons(wxSizer* main)
{
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_answerButton = new wxButton(this, ID_BUTTON1, _("&Answer"), wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "ID_BUTTON1");
    buttons->Add(m_answerButton, wxSizerFlags().Border(wxALL, 5));
    m_nextButton = new wxButton(this, ID_BUTTON2, _("&Next"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "ID_BUTTON2");
    buttons->Add(m_nextButton, wxSizerFlags().Border(wxALL, 5));
    main->Add(buttons, wxSizerFlags().CentreHorizontal().Border(wxALL, 5));
}

GameCatchword::~GameCatchword()
{
}

void GameCatchword::Start()
{
    if (theData == nullptr)
        return;
    theData->ShuffleWords();
    NewRound();
}

void GameCatchword::NewRound()
{
    if (theData == nullptr)
        return;
    // The result is tested before anything is cleared: on -1 the previous round stays on the page
    // and in m_round.
    const int source = NextWordRestartingOnce(*theData, 3);
    if (source == -1)
        return;
    // Converted once: the source is also a candidate, and a long word's
    // conversion is what the round costs.
    const wxString sourceText = FromCourse(theData->GetWordText(source));
    // SetUp precedes the loop because the candidates are added to the round it prepares. With
    // source 7, id 7 reuses sourceText and each other id is converted in turn.
    m_round.SetUp(sourceText, std::rand());
    m_answers->Clear();
    m_computerAnswers->Clear();
    for (int id : UsableWordIds(*theData))
        m_round.AddCandidate(id == source ? sourceText : FromCourse(theData->GetWordText(id)), id);

    // The letters come from the course: an '&' among them is text, not a mnemonic.
    m_letters->SetLabelText(m_round.LettersText());
    // Read after the loop, once all candidates have been offered.
    m_count->SetLabelText(wxString::Format("%d", static_cast<int>(m_round.GetRemaining().size())));
    m_answer->ChangeValue(wxEmptyString);
    m_native->ChangeValue(wxEmptyString);
    // The new letters and count may need a different width from the old ones.
    Layout();
    // Enabled before the focus request, since OnComputerAnswers may have left the box disabled and
    // a disabled control cannot take the focus.
    EnableAnswer(true);
    FocusWhenShown(m_answer);
}

// Locks the box and the button together. The button matters as much as the box: OnComputerAnswers
// appends without clearing, so a second press in one round would list the words twice.
void GameCatchword::EnableAnswer(bool enable)
{
    m_answer->Enable(enable);
    m_answerButton->Enable(enable);
}

// Uses theData unchecked; callers test it first.
void GameCatchword::ShowNatives(int wordId)
{
    m_native->ChangeValue(ShownInBox(theData->GetNativesText(wordId), m_native));
}

// Only an accepted word empties the box. After the other outcomes the text stays, so the learner
// can correct it.
void GameCatchword::OnAnswerEnter(wxCommandEvent&)
{
    if (theData == nullptr)
        return;
    const CatchwordRound::Outcome outcome = m_round.Answer(m_answer->GetValue());
    switch (outcome.kind) {
    case CatchwordAnswer::Ignored:
        break;
    case CatchwordAnswer::LettersWrong:
        // The arguments follow the placeholders: first, inner, last. A translation has to keep
        // that order.
        Ui().ShowError(wxString::Format(_("Word must start with letter '%s', contain letter '%s' and end with letter '%s'"),
                                        wxString(m_round.GetFirst()), wxString(m_round.GetInner()),
                                        wxString(m_round.GetLast())));
        break;
    case CatchwordAnswer::AlreadyAnswered:
        // The index serves as a row number, which holds because rows are appended in the order of
        // acceptance: the third accepted word is row 2. A sorted list would select the wrong row.
        m_answers->SetSelection(outcome.answerIndex);
        Ui().ShowError(_("Word is already in the answer list"));
        break;
    case CatchwordAnswer::NotInDictionary:
        Ui().ShowError(_("There is no such word in the dictionary"));
        break;
    case CatchwordAnswer::Accepted:
        // Answer has already updated the round, so the count is the new one and
        // GetAnswers().back() below is the word just accepted.
        m_count->SetLabelText(wxString::Format("%d", static_cast<int>(m_round.GetRemaining().size())));
        m_answer->ChangeValue(wxEmptyString);
        ShowNatives(outcome.wordId);
        // Each row carries its word's id: a long word shows cut.
        m_answers->Append(ShownRows(m_answers)(m_round.GetAnswers().back()), IdAsClientData(outcome.wordId));
        break;
    }
}

void GameCatchword::OnListSelect(wxCommandEvent& event)
{
    if (theData == nullptr)
        return;
    auto* list = dynamic_cast<wxListBox*>(event.GetEventObject());
    if (list == nullptr || list->GetSelection() == wxNOT_FOUND)
        return;
    // The client data is the id itself stored in a pointer, with no object behind it to free. The
    // step through intptr_t is needed because a pointer can be wider than int.
    const int id = static_cast<int>(reinterpret_cast<intptr_t>(list->GetClientData(list->GetSelection())));
    if (id != -1)
        ShowNatives(id);
}

void GameCatchword::OnComputerAnswers(wxCommandEvent&)
{
    if (theData == nullptr)
        return;
    // Frozen while the rows go in, so a long list is not repainted for each one.
    m_computerAnswers->Freeze();
    const auto shown = ShownRows(m_computerAnswers);
    // Only reads the round: the words stay in its remaining set and the count label keeps its
    // value.
    for (const auto& word : m_round.GetRemaining())
        m_computerAnswers->Append(shown(word.first), IdAsClientData(word.second));
    m_computerAnswers->Thaw();
    EnableAnswer(false);
    // The answer box has just been disabled, so the focus moves to the one button still usable.
    FocusWhenShown(m_nextButton);
}

void GameCatchword::OnNext(wxCommandEvent&)
{
    NewRound();
}
