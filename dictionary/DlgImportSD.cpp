/*
 * Builds a form of three text boxes and eleven check boxes and turns its state into a
 * StarDictOptions. The constructor runs the Build methods from top to bottom, each adding its
 * controls to the same vertical sizer, and measures the dialog only after the last one. Nothing is
 * stored while the user edits: the getters read the controls themselves, and GetOptions gathers
 * the values through those getters. The form neither checks the texts nor applies any option.
 */
#include "dictionary/DlgImportSD.h"

#include "widgets/StandardButtonLabels.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The ids are drawn from wxNewId while the program starts, so their values depend on how many were
// drawn earlier; nothing may store them between runs.
const long DlgImportSD::ID_STATICTEXT1 = wxNewId();
const long DlgImportSD::ID_TEXTCTRL1 = wxNewId();
const long DlgImportSD::ID_STATICTEXT2 = wxNewId();
const long DlgImportSD::ID_TEXTCTRL2 = wxNewId();
const long DlgImportSD::ID_CHECKBOX1 = wxNewId();
const long DlgImportSD::ID_CHECKBOX2 = wxNewId();
const long DlgImportSD::ID_CHECKBOX3 = wxNewId();
const long DlgImportSD::ID_STATICTEXT3 = wxNewId();
const long DlgImportSD::ID_CHECKBOX4 = wxNewId();
const long DlgImportSD::ID_CHECKBOX5 = wxNewId();
const long DlgImportSD::ID_CHECKBOX6 = wxNewId();
const long DlgImportSD::ID_CHECKBOX7 = wxNewId();
const long DlgImportSD::ID_STATICTEXT4 = wxNewId();
const long DlgImportSD::ID_TEXTCTRL3 = wxNewId();
const long DlgImportSD::ID_CHECKBOX8 = wxNewId();
const long DlgImportSD::ID_CHECKBOX9 = wxNewId();
const long DlgImportSD::ID_CHECKBOX10 = wxNewId();
const long DlgImportSD::ID_CHECKBOX11 = wxNewId();

namespace {

// The name is the window's name, not its text: it is never shown or translated, and
// wxWindow::FindWindowByName can find the box by it. The parent window owns the box and deletes
// it.
wxTextCtrl* NewBox(wxWindow* parent, long id, const wxString& name)
{
    return new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, name);
}

// Takes both a label, which the user sees translated, and a fixed window name. The box starts
// unticked, as wxWidgets creates it.
wxCheckBox* NewCheck(wxWindow* parent, long id, const wxString& label, const wxString& name)
{
    return new wxCheckBox(parent, id, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, name);
}

} // namespace

// The table can stay empty because wxDialog itself ends the dialog for wxID_OK and wxID_CANCEL,
// and no control needs a reaction while the user edits.
wxBEGIN_EVENT_TABLE(DlgImportSD, wxDialog)
wxEND_EVENT_TABLE()

DlgImportSD::DlgImportSD(wxWindow* parent, wxWindowID id)
    : wxDialog(parent, id, _("Import StarDict"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    // The order of the Build calls is both the order on the screen and the order Tab follows,
    // since wxWidgets goes through controls as they were created.
    auto* top = new wxBoxSizer(wxVERTICAL);
    BuildIgnoredTexts(top);
    BuildBrackets(top);
    BuildIgnoreTill(top);
    BuildChanges(top);
    BuildButtons(top);

    LabelStandardButtons(this);
    SetSizer(top);
    // Fit measures what the sizer holds at this moment, so whatever adds a control has to run
    // before it. The style has no resize border, so the user cannot enlarge the dialog afterwards.
    top->Fit(this);
    top->SetSizeHints(this);
}

// The two lists are plain text here: the ";" between entries is left in place and handed on with
// the rest. The three boxes below them are independent, as ticking one neither clears nor disables
// another.
void DlgImportSD::BuildIgnoredTexts(wxSizer* top)
{
    m_ignoreLabel = new wxStaticText(
        this, ID_STATICTEXT1, _("Symbols, phrases, words to ignore separated with ';' (example: '1.;2.;I.;II.')"));
    top->Add(m_ignoreLabel, 0, wxLEFT | wxRIGHT | wxTOP, 5);
    m_ignore = NewBox(this, ID_TEXTCTRL1, "ignore");
    top->Add(m_ignore, 0, wxALL | wxEXPAND, 5);
    m_ignoreStartLabel = new wxStaticText(this, ID_STATICTEXT2, _("Ignore lines, starting with (separated with ';')"));
    top->Add(m_ignoreStartLabel, 0, wxLEFT | wxRIGHT | wxTOP, 5);
    m_ignoreStart = NewBox(this, ID_TEXTCTRL2, "ignoreStart");
    top->Add(m_ignoreStart, 0, wxALL | wxEXPAND, 5);
    m_firstWordInTranslation = NewCheck(
        this, ID_CHECKBOX1, _("Ignore if first word in translation equals with foreign word"), "firstWordInTranslation");
    top->Add(m_firstWordInTranslation, 0, wxALL, 5);
    m_changeIfSimilar = NewCheck(this, ID_CHECKBOX2,
                                 _("Change foreign word if first word in translation is similar with foreign"),
                                 "changeIfSimilar");
    top->Add(m_changeIfSimilar, 1, wxALL, 5);
    m_firstWordInLine = NewCheck(this, ID_CHECKBOX3, _("Ignore if first word in line equals with foreign word"),
                                 "firstWordInLine");
    top->Add(m_firstWordInLine, 0, wxALL, 5);
}

void DlgImportSD::BuildBrackets(wxSizer* top)
{
    // The label stands beside the first kind, the others under it.
    auto* brackets = new wxFlexGridSizer(2, 0, 0);
    m_bracketsLabel = new wxStaticText(this, ID_STATICTEXT3, _("Ignore text in brackets"));
    brackets->Add(m_bracketsLabel, 0, wxALL, 5);
    m_round = NewCheck(this, ID_CHECKBOX4, _("()"), "round");
    brackets->Add(m_round, 0, wxALL, 5);
    // An empty cell fills the label column of the two-column grid. Without it the next box would
    // land under the label and the boxes after it would shift.
    brackets->Add(wxDefaultSize.GetWidth(), wxDefaultSize.GetHeight());
    m_square = NewCheck(this, ID_CHECKBOX5, _("[]"), "square");
    brackets->Add(m_square, 0, wxALL, 5);
    brackets->Add(wxDefaultSize.GetWidth(), wxDefaultSize.GetHeight());
    m_curly = NewCheck(this, ID_CHECKBOX6, _("{}"), "curly");
    brackets->Add(m_curly, 0, wxALL, 5);
    brackets->Add(wxDefaultSize.GetWidth(), wxDefaultSize.GetHeight());
    m_angle = NewCheck(this, ID_CHECKBOX7, _("<>"), "angle");
    brackets->Add(m_angle, 0, wxALL, 5);
    top->Add(brackets, 0, 0, 0);
}

void DlgImportSD::BuildIgnoreTill(wxSizer* top)
{
    auto* till = new wxBoxSizer(wxHORIZONTAL);
    m_ignoreTillLabel = new wxStaticText(this, ID_STATICTEXT4, _("Ignore till text"));
    till->Add(m_ignoreTillLabel, 0, wxALL, 5);
    m_ignoreTill = NewBox(this, ID_TEXTCTRL3, "ignoreTill");
    // The box takes the width the label leaves, which works only because the row itself is added
    // with wxEXPAND below.
    till->Add(m_ignoreTill, 1, wxALL | wxEXPAND, 5);
    top->Add(till, 0, wxEXPAND, 0);
}

void DlgImportSD::BuildChanges(wxSizer* top)
{
    m_foreignToLower = NewCheck(this, ID_CHECKBOX8, _("Change foreign word to lower case"), "foreignToLower");
    top->Add(m_foreignToLower, 0, wxALL, 5);
    m_translationToLower = NewCheck(this, ID_CHECKBOX9, _("Change translation to lower case"), "translationToLower");
    top->Add(m_translationToLower, 0, wxALL, 5);
    m_ignoreExpressions = NewCheck(this, ID_CHECKBOX10, _("Ignore expressions"), "ignoreExpressions");
    // The one box ticked at the start: a user who presses OK without touching a box gets
    // ignoreExpressions true and the other ten flags false.
    m_ignoreExpressions->SetValue(true);
    top->Add(m_ignoreExpressions, 0, wxALL, 5);
    m_applyToForeign = NewCheck(this, ID_CHECKBOX11, _("Apply options to foreign word"), "applyToForeign");
    top->Add(m_applyToForeign, 0, wxALL, 5);
}

void DlgImportSD::BuildButtons(wxSizer* top)
{
    auto* buttons = new wxStdDialogButtonSizer();
    auto* ok = new wxButton(this, wxID_OK, wxString());
    ok->SetDefault(); // Return presses it
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, wxString()));
    // AddButton only notes each button by its id; Realize places them in the order the platform
    // expects, so without it they would not be laid out.
    buttons->Realize();
    top->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
}

DlgImportSD::~DlgImportSD() = default;

// ChangeValue sends no wxEVT_TEXT, unlike SetValue, so presetting a text from code does not look
// like typing.
void DlgImportSD::SetIgnore(const wxString& text) { m_ignore->ChangeValue(text); }
wxString DlgImportSD::GetIgnore() const { return m_ignore->GetValue(); }
void DlgImportSD::SetIgnoreStart(const wxString& text) { m_ignoreStart->ChangeValue(text); }
wxString DlgImportSD::GetIgnoreStart() const { return m_ignoreStart->GetValue(); }
bool DlgImportSD::IsIgnoreFirstWordInTranslation() const { return m_firstWordInTranslation->GetValue(); }
bool DlgImportSD::IsChangeForeignIfSimilar() const { return m_changeIfSimilar->GetValue(); }
bool DlgImportSD::IsIgnoreFirstWordInLine() const { return m_firstWordInLine->GetValue(); }
bool DlgImportSD::IsIgnoreRoundBrackets() const { return m_round->GetValue(); }
bool DlgImportSD::IsIgnoreSquareBrackets() const { return m_square->GetValue(); }
bool DlgImportSD::IsIgnoreCurlyBrackets() const { return m_curly->GetValue(); }
bool DlgImportSD::IsIgnoreAngleBrackets() const { return m_angle->GetValue(); }
// This text has no setter beside it, unlike the two lists, so it starts empty in each new dialog.
wxString DlgImportSD::GetIgnoreTill() const { return m_ignoreTill->GetValue(); }
bool DlgImportSD::IsForeignToLower() const { return m_foreignToLower->GetValue(); }
bool DlgImportSD::IsTranslationToLower() const { return m_translationToLower->GetValue(); }
bool DlgImportSD::IsIgnoreExpressions() const { return m_ignoreExpressions->GetValue(); }
bool DlgImportSD::IsApplyToForeign() const { return m_applyToForeign->GetValue(); }

// Returns a copy of the form's state that outlives the dialog, but the call itself needs the
// controls to exist still. Texts go in exactly as typed, without trimming: " a;b" keeps its
// leading space. An option added to the form needs its own line here, or its box would have no
// effect on the result.
StarDictOptions DlgImportSD::GetOptions() const
{
    StarDictOptions o;
    o.ignore = GetIgnore();
    o.ignoreStart = GetIgnoreStart();
    o.ignoreFirstWordInTranslation = IsIgnoreFirstWordInTranslation();
    o.changeForeignIfSimilar = IsChangeForeignIfSimilar();
    o.ignoreFirstWordInLine = IsIgnoreFirstWordInLine();
    o.ignoreRoundBrackets = IsIgnoreRoundBrackets();
    o.ignoreSquareBrackets = IsIgnoreSquareBrackets();
    o.ignoreCurlyBrackets = IsIgnoreCurlyBrackets();
    o.ignoreAngleBrackets = IsIgnoreAngleBrackets();
    o.ignoreTill = GetIgnoreTill();
    o.foreignToLower = IsForeignToLower();
    o.translationToLower = IsTranslationToLower();
    o.ignoreExpressions = IsIgnoreExpressions();
    o.applyToForeign = IsApplyToForeign();
    return o;
}
