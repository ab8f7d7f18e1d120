#include "learn/WordSpell.h"

#include "data/CData.h"
#include "learn/core/SpellingCheck.h"
#include "widgets/FocusWhenShown.h"
#include "widgets/ShownText.h"
#include "widgets/WindowText.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

// Allocated once at start-up in the order of the grid, rows top to bottom and
// left to right, then the line and the hint below it.
const long ID_STATICTEXT4 = wxNewId();
const long ID_BUTTON4 = wxNewId();
const long ID_TEXTCTRL3 = wxNewId();
const long ID_BUTTON1 = wxNewId();
const long ID_STATICTEXT2 = wxNewId();
const long ID_BUTTON5 = wxNewId();
const long ID_TEXTCTRL1 = wxNewId();
const long ID_BUTTON2 = wxNewId();
const long ID_STATICTEXT3 = wxNewId();
const long ID_BUTTON6 = wxNewId();
const long ID_TEXTCTRL2 = wxNewId();
const long ID_BUTTON3 = wxNewId();
const long ID_STATICTEXT1 = wxNewId();
const long ID_TEXTCTRL4 = wxNewId();
const long ID_STATICLINE1 = wxNewId();
const long ID_STATICTEXT5 = wxNewId();

wxColour ColourOf(SpellingCheck::Colour colour)
{
    switch (colour) {
    case SpellingCheck::Colour::Blue:
        return wxColour(0, 0, 255);
    case SpellingCheck::Colour::Red:
        return wxColour(255, 0, 0);
    case SpellingCheck::Colour::Green:
        // The toolkit's own "FOREST GREEN" is a shade darker on this platform.
        return wxColour(35, 142, 35);
    case SpellingCheck::Colour::Black:
        break;
    }
    return wxColour(0, 0, 0);
}

wxSizerFlags CellFlags()
{
    return wxSizerFlags().Expand().Border(wxALL, 5);
}

// The page is a grid of three columns: each row's label stands in the middle
// over its box, which has a button on either side.
wxStaticText* AddLabel(wxWindow* page, wxFlexGridSizer* grid, long id, const wxString& text, const char* name)
{
    auto* control = new wxStaticText(page, id, text, wxDefaultPosition, wxDefaultSize, 0, name);
    grid->AddSpacer(0);
    grid->Add(control, CellFlags());
    grid->AddSpacer(0);
    return control;
}

// The right-hand twin of a button has no mnemonic: with two buttons of one
// mnemonic Alt+letter would only move the focus, and the help key would then
// press the focused button.
void AddButton(wxWindow* page, wxFlexGridSizer* grid, long id, const wxString& text, const char* name, bool twin)
{
    const wxString label = twin ? wxStripMenuCodes(text, wxStrip_Mnemonics) : text;
    grid->Add(new wxButton(page, id, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, name),
              CellFlags());
}

wxTextCtrl* AddBox(wxWindow* page, wxFlexGridSizer* grid, long id, const char* name, long style)
{
    auto* control =
        new wxTextCtrl(page, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, style, wxDefaultValidator, name);
    control->SetFont(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    grid->Add(control, CellFlags());
    return control;
}

} // namespace

wxBEGIN_EVENT_TABLE(WordSpell, wxPanel)
wxEND_EVENT_TABLE()

WordSpell::WordSpell(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL)
{
    auto* grid = new wxFlexGridSizer(3, 0, 0);
    grid->AddGrowableCol(1);
    BuildRows(grid);

    auto* page = new wxBoxSizer(wxVERTICAL);
    page->AddStretchSpacer();
    page->Add(grid, wxSizerFlags().Expand());
    page->AddStretchSpacer();
    page->Add(new wxStaticLine(this, ID_STATICLINE1, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL,
                               "ID_STATICLINE1"),
              CellFlags());
    page->Add(new wxStaticText(this, ID_STATICTEXT5, _("Press spacebar key to get help with next character"),
                               wxDefaultPosition, wxDefaultSize, 0, "ID_STATICTEXT5"),
              wxSizerFlags().Border(wxALL, 5));
    SetSizer(page);
    page->SetSizeHints(this);
    BindCommands();
}

void WordSpell::BuildRows(wxFlexGridSizer* grid)
{
    // TRANSLATORS: the counter above the native text before the first entry is shown
    m_counterLabel = AddLabel(this, grid, ID_STATICTEXT4, _("Native"), "ID_STATICTEXT4");
    AddButton(this, grid, ID_BUTTON4, _("Kno&wn"), "ID_BUTTON4", false);
    m_nativeBox = AddBox(this, grid, ID_TEXTCTRL3, "ID_TEXTCTRL3", wxTE_READONLY);
    AddButton(this, grid, ID_BUTTON1, _("Kno&wn"), "ID_BUTTON1", true);
    AddLabel(this, grid, ID_STATICTEXT2, _("Foreign"), "ID_STATICTEXT2")->SetFont(GetFont().Bold());
    AddButton(this, grid, ID_BUTTON5, _("&Next"), "ID_BUTTON5", false);
    m_answerBox = AddBox(this, grid, ID_TEXTCTRL1, "ID_TEXTCTRL1", wxTE_PROCESS_ENTER);
    AddButton(this, grid, ID_BUTTON2, _("&Next"), "ID_BUTTON2", true);
    AddLabel(this, grid, ID_STATICTEXT3, _("Answer"), "ID_STATICTEXT3");
    AddButton(this, grid, ID_BUTTON6, _("&Previous"), "ID_BUTTON6", false);
    m_answerLine = AddBox(this, grid, ID_TEXTCTRL2, "ID_TEXTCTRL2", wxTE_READONLY);
    AddButton(this, grid, ID_BUTTON3, _("&Previous"), "ID_BUTTON3", true);
    AddLabel(this, grid, ID_STATICTEXT1, _("Natives"), "ID_STATICTEXT1");
    grid->AddSpacer(0);
    m_nativesBox = AddBox(this, grid, ID_TEXTCTRL4, "ID_TEXTCTRL4", wxTE_READONLY);
    grid->AddSpacer(0);
}

void WordSpell::BindCommands()
{
    m_answerBox->Bind(wxEVT_TEXT, &WordSpell::OnAnswerText, this);
    m_answerBox->Bind(wxEVT_TEXT_ENTER, &WordSpell::OnNext, this);
    Bind(wxEVT_BUTTON, &WordSpell::OnNext, this, ID_BUTTON2);
    Bind(wxEVT_BUTTON, &WordSpell::OnNext, this, ID_BUTTON5);
    Bind(wxEVT_BUTTON, &WordSpell::OnPrevious, this, ID_BUTTON3);
    Bind(wxEVT_BUTTON, &WordSpell::OnPrevious, this, ID_BUTTON6);
    Bind(wxEVT_BUTTON, &WordSpell::OnKnown, this, ID_BUTTON1);
    Bind(wxEVT_BUTTON, &WordSpell::OnKnown, this, ID_BUTTON4);
}

WordSpell::~WordSpell()
{
}

void WordSpell::Start()
{
    m_target.clear();
    if (theData == nullptr)
        return;
    theData->ShuffleNatives();
    m_total = theData->CountNativesToLearn();
    m_position = 0;
    // What the native box showed may belong to another course.
    m_nativeBox->ChangeValue(wxEmptyString);
    ShowWord(true);
}

void WordSpell::ShowWord(bool forward)
{
    m_answerBox->ChangeValue(wxEmptyString);
    m_answerLine->ChangeValue(wxEmptyString);
    m_nativesBox->ChangeValue(wxEmptyString);
    // Nothing to learn: no walk over the whole course for every step.
    const int entry = theData == nullptr || m_total == 0 ? -1
                      : forward                          ? theData->NextNative(true)
                                                         : theData->PrevNative(true);
    if (entry != -1) {
        m_position += forward ? 1 : -1;
        m_nativeBox->ChangeValue(ShownInBox(ShownText(theData->GetNativeText(entry), BoxCharacters()), m_nativeBox));
        m_target = FromCourse(theData->GetNativeWordText(entry));
    } else {
        m_target.clear();
    }
    // The focus stays in the answer box after every button, so that the help
    // key can never press a button that took the focus.
    FocusWhenShown(m_answerBox);
    m_counterLabel->SetLabel(wxString::Format(_("Native %d / %d"), m_position, m_total));
    Layout(); // the counter grows with its text
    m_answered = false;
}

size_t WordSpell::BoxCharacters() const
{
    return ShownCharacters(m_nativeBox, m_nativeBox->GetSize().GetWidth());
}

void WordSpell::OnNext(wxCommandEvent&)
{
    ShowWord(true);
}

void WordSpell::OnPrevious(wxCommandEvent&)
{
    ShowWord(false);
}

void WordSpell::OnKnown(wxCommandEvent&)
{
    if (theData == nullptr || m_total == 0)
        return;
    const int entry = theData->GetCurrentNative();
    if (entry == -1)
        return;
    theData->SetNativeToLearn(entry, false);
    ShowWord(true);
}

void WordSpell::Book(int entry, bool right)
{
    if (m_answered || m_target.empty() || entry == -1)
        return;
    if (right)
        theData->SetRight(entry, 1, true);
    else
        theData->SetWrong(entry, 1, true);
    m_answered = true;
}

void WordSpell::OnAnswerText(wxCommandEvent&)
{
    const wxString typed = m_answerBox->GetValue();
    if (typed.empty() || theData == nullptr)
        return;
    const int entry = theData->GetCurrentNative();
    const SpellingCheck check = SpellingCheck::Of(typed, m_target);
    if (check.completed && entry == -1)
        return;
    if (check.helped || check.cutBack)
        Book(entry, false);
    int word = -1;
    if (check.completed) {
        word = theData->GetNativeWordId(entry);
        // The target stays whole for the check; the boxes show what fits.
        const size_t most = BoxCharacters();
        const wxString line = ShownText(theData->GetNativeText(entry), most) + " - " + ShownText(m_target, most) +
                              theData->GetSpelling(word, 6);
        m_answerLine->ChangeValue(ShownInBox(line, m_answerLine));
        m_nativesBox->ChangeValue(ShownInBox(ShownText(theData->GetNativesText(word), most), m_nativesBox));
        Book(entry, true);
    }
    m_answerBox->ChangeValue(check.text);
    m_answerBox->SetInsertionPointEnd();
    m_answerBox->SetForegroundColour(ColourOf(check.colour));
    m_answerBox->Refresh();
    if (word != -1)
        theData->PlayWord(word);
}
