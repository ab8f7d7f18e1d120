/*
 * Builds the page's controls from top to bottom in one vertical sizer, then passes values between
 * them and the dialog. The getters read the controls directly, so an edit shows in them at once.
 * The sound check also governs the path field, its button and the layout choice: a click and
 * SetEnabled both end in ApplyEnabled, which greys or frees the three. The checks under the
 * spelling heading work independently of it.
 */
#include "app/OptSound.h"

#include "app/FolderRow.h"
#include "widgets/CommandDialogs.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/translation.h>

#include <algorithm>

namespace {

// Drawn at program start, so the numbers may shift as other code takes ids; the quoted control
// names below stay fixed.
const wxWindowID ID_STATICTEXT1 = wxNewId();
const wxWindowID ID_STATICLINE1 = wxNewId();
const wxWindowID ID_CHECKBOX1 = wxNewId();
const wxWindowID ID_TEXTCTRL1 = wxNewId();
const wxWindowID ID_BUTTON1 = wxNewId();
const wxWindowID ID_RADIOBOX1 = wxNewId();
const wxWindowID ID_STATICTEXT2 = wxNewId();
const wxWindowID ID_STATICLINE2 = wxNewId();
const wxWindowID ID_CHECKBOX2 = wxNewId();
const wxWindowID ID_CHECKBOX3 = wxNewId();
const wxWindowID ID_CHECKBOX7 = wxNewId();
const wxWindowID ID_CHECKBOX4 = wxNewId();
const wxWindowID ID_CHECKBOX5 = wxNewId();
const wxWindowID ID_CHECKBOX6 = wxNewId();

} // namespace

OptSound::OptSound(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL)
{
    auto* column = new wxBoxSizer(wxVERTICAL);

    auto* soundRow = new wxBoxSizer(wxHORIZONTAL);
    soundRow->Add(new wxStaticText(this, ID_STATICTEXT1, _("Sound"), wxDefaultPosition, wxDefaultSize, 0,
                                   "ID_STATICTEXT1"),
                  0, wxALL | wxALIGN_CENTER, 5);
    soundRow->Add(new wxStaticLine(this, ID_STATICLINE1, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL,
                                   "ID_STATICLINE1"),
                  1, wxALL | wxALIGN_CENTER, 5);
    column->Add(soundRow, 0, wxBOTTOM | wxEXPAND, 5);

    // TRANSLATORS: turns the pronunciation of foreign words on.
    m_enabled = new wxCheckBox(this, ID_CHECKBOX1, _("Enabled"), wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "ID_CHECKBOX1");
    column->Add(m_enabled, 0, wxALL, 5);

    // This local only hands over pointers: the page keeps the field and the button for later
    // reading and enabling, and column takes the sizer.
    const FolderRow folder(this, ID_TEXTCTRL1, ID_BUTTON1, _("Sound path"));
    m_path = folder.path;
    m_pathButton = folder.button;
    column->Add(folder.sizer, 0, wxALL | wxEXPAND, 5);

    // TRANSLATORS: how the sound folder is laid out; "\" separates a folder from a file.
    const wxString layouts[] = {_("first letter\\word"), _("words")};
    // One column, so the two choices stand one above the other. Their order is the value
    // GetFileLayout returns: 0 for the letter folders, 1 for plain words.
    m_fileLayout = new wxRadioBox(this, ID_RADIOBOX1, _("File layout"), wxDefaultPosition, wxDefaultSize, 2,
                                  layouts, 1, wxRA_SPECIFY_COLS, wxDefaultValidator, "ID_RADIOBOX1");
    m_fileLayout->SetSelection(0);
    column->Add(m_fileLayout, 0, wxALL, 5);

    auto* spellingRow = new wxBoxSizer(wxHORIZONTAL);
    spellingRow->Add(new wxStaticText(this, ID_STATICTEXT2, _("Spelling"), wxDefaultPosition, wxDefaultSize, 0,
                                      "ID_STATICTEXT2"),
                     0, wxALL | wxALIGN_CENTER, 5);
    spellingRow->Add(new wxStaticLine(this, ID_STATICLINE2, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL,
                                      "ID_STATICLINE2"),
                     1, wxALL | wxALIGN_CENTER, 5);
    column->Add(spellingRow, 0, wxTOP | wxBOTTOM | wxEXPAND, 5);

    // Each call appends to column, so the order of the calls below is the order on the page,
    // whatever the id's number: ID_CHECKBOX7 comes between 3 and 4.
    auto addCheck = [&](wxWindowID checkId, const wxString& label, const char* name) {
        auto* box = new wxCheckBox(this, checkId, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                   name);
        column->Add(box, 0, wxALL, 5);
        return box;
    };
    m_learnManual = addCheck(ID_CHECKBOX2, _("Learn (manual)"), "ID_CHECKBOX2");
    m_learnAuto = addCheck(ID_CHECKBOX3, _("Learn (auto)"), "ID_CHECKBOX3");
    m_card = addCheck(ID_CHECKBOX7, _("Cards"), "ID_CHECKBOX7");
    m_forNat = addCheck(ID_CHECKBOX4, _("Foreign to native"), "ID_CHECKBOX4");
    m_natFor = addCheck(ID_CHECKBOX5, _("Native to foreign"), "ID_CHECKBOX5");
    m_spelling = addCheck(ID_CHECKBOX6, _("Spelling"), "ID_CHECKBOX6");

    // The panel owns column from here on. Fit and SetSizeHints need it complete: a control added
    // after them would not count in the minimum size.
    SetSizer(column);
    column->Fit(this);
    column->SetSizeHints(this);

    m_enabled->Bind(wxEVT_CHECKBOX, &OptSound::OnEnabledClick, this);
}

// Only the enabled state changes: the path and the layout keep their values while greyed, and the
// getters still return them.
void OptSound::ApplyEnabled()
{
    const bool on = m_enabled->IsChecked();
    m_path->Enable(on);
    m_pathButton->Enable(on);
    m_fileLayout->Enable(on);
}

void OptSound::OnEnabledClick(wxCommandEvent&)
{
    ApplyEnabled();
}

bool OptSound::GetEnabled() const { return m_enabled->IsChecked(); }
void OptSound::SetEnabled(bool on)
{
    // SetValue sends no wxEVT_CHECKBOX, so OnEnabledClick does not run and the dependent controls
    // must be updated here.
    m_enabled->SetValue(on);
    ApplyEnabled();
}
wxString OptSound::GetPath() const { return m_path->GetValue(); }
// ChangeValue, unlike SetValue, sends no text event, so loading a path does not look like typing.
void OptSound::SetPath(const wxString& path) { m_path->ChangeValue(path); }
int OptSound::GetFileLayout() const { return m_fileLayout->GetSelection(); }
void OptSound::SetFileLayout(int layout)
{
    // The bound comes from the radio box, so a third layout would be accepted without a change
    // here.
    if (layout >= 0 && layout < static_cast<int>(m_fileLayout->GetCount()))
        m_fileLayout->SetSelection(layout);
}
bool OptSound::GetLearnManual() const { return m_learnManual->IsChecked(); }
void OptSound::SetLearnManual(bool on) { m_learnManual->SetValue(on); }
bool OptSound::GetLearnAuto() const { return m_learnAuto->IsChecked(); }
void OptSound::SetLearnAuto(bool on) { m_learnAuto->SetValue(on); }
bool OptSound::GetCard() const { return m_card->IsChecked(); }
void OptSound::SetCard(bool on) { m_card->SetValue(on); }
bool OptSound::GetForNat() const { return m_forNat->IsChecked(); }
void OptSound::SetForNat(bool on) { m_forNat->SetValue(on); }
bool OptSound::GetNatFor() const { return m_natFor->IsChecked(); }
void OptSound::SetNatFor(bool on) { m_natFor->SetValue(on); }
bool OptSound::GetSpelling() const { return m_spelling->IsChecked(); }
void OptSound::SetSpelling(bool on) { m_spelling->SetValue(on); }
