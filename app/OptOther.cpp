/*
 * Lays out a page of option controls in one vertical sizer, in the order they are created, which
 * is also their tab order. Two small lambdas build the labels and the number fields, so that rows
 * differ only in text, identifier and range. The number fields and text boxes are kept in members,
 * and the accessors at the end go straight to them. There is no second copy of a value that could
 * get out of step with the screen.
 */
#include "app/OptOther.h"

#include "app/SpinCtrlValue.h"
#include "widgets/SpinCtrlWidth.h"

#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/translation.h>

namespace {

// Taken once at program start and shared by every page built later, so opening the page again uses
// up no further identifiers.
const wxWindowID ID_STATICTEXT1 = wxNewId();
const wxWindowID ID_SPINCTRL1 = wxNewId();
const wxWindowID ID_STATICTEXT2 = wxNewId();
const wxWindowID ID_STATICTEXT4 = wxNewId();
const wxWindowID ID_TEXTCTRL2 = wxNewId();
const wxWindowID ID_STATICTEXT3 = wxNewId();
const wxWindowID ID_TEXTCTRL1 = wxNewId();
const wxWindowID ID_STATICTEXT5 = wxNewId();
const wxWindowID ID_STATICLINE1 = wxNewId();
const wxWindowID ID_STATICTEXT6 = wxNewId();
const wxWindowID ID_SPINCTRL2 = wxNewId();
const wxWindowID ID_STATICTEXT7 = wxNewId();
const wxWindowID ID_SPINCTRL3 = wxNewId();

} // namespace

OptOther::OptOther(wxWindow* parent, wxWindowID)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL)
{
    auto label = [this](wxWindowID labelId, const wxString& text, const char* name) {
        return new wxStaticText(this, labelId, text, wxDefaultPosition, wxDefaultSize, 0, name);
    };
    // min goes in twice, as the lower bound and as the initial number: the font fields pass 4, 100
    // and again 4.
    auto spin = [this](wxWindowID spinId, int min, int max, const char* name) {
        auto* control = new wxSpinCtrl(this, spinId, "0", wxDefaultPosition, wxDefaultSize, 0, min, max, min, name);
        FitSpinCtrlWidth(control, 50);
        return control;
    };
    // The vertical centring has a meaning only in horizontal rows and grid cells, so items added
    // straight to column use plain wxALL.
    const int centred = wxALL | wxALIGN_CENTER_VERTICAL;

    auto* column = new wxBoxSizer(wxVERTICAL);

    auto* autosaveRow = new wxBoxSizer(wxHORIZONTAL);
    // TRANSLATORS: followed by the number of minutes and "minutes".
    autosaveRow->Add(label(ID_STATICTEXT1, _("Auto save every"), "ID_STATICTEXT1"), 0, centred, 5);
    m_autosave = spin(ID_SPINCTRL1, 0, 120, "ID_SPINCTRL1");
    autosaveRow->Add(m_autosave, 0, centred, 5);
    autosaveRow->Add(label(ID_STATICTEXT2, _("minutes"), "ID_STATICTEXT2"), 0, centred, 5);
    column->Add(autosaveRow, 0, wxALL, 0);

    column->Add(label(ID_STATICTEXT4, _("Dictionary author"), "ID_STATICTEXT4"), 0, wxALL, 5);
    m_author = new wxTextCtrl(this, ID_TEXTCTRL2, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "ID_TEXTCTRL2");
    column->Add(m_author, 0, wxALL | wxEXPAND, 5);
    column->Add(label(ID_STATICTEXT3, _("Dictionary license"), "ID_STATICTEXT3"), 0, wxALL, 5);
    m_license = new wxTextCtrl(this, ID_TEXTCTRL1, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "ID_TEXTCTRL1");
    column->Add(m_license, 0, wxALL | wxEXPAND, 5);

    auto* fontRow = new wxBoxSizer(wxHORIZONTAL);
    fontRow->Add(label(ID_STATICTEXT5, _("Font size"), "ID_STATICTEXT5"), 0, centred, 5);
    // The line's proportion of 1 gives it all the width the caption leaves. That works only
    // because fontRow itself is added with wxEXPAND.
    fontRow->Add(new wxStaticLine(this, ID_STATICLINE1, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL,
                                  "ID_STATICLINE1"),
                 1, centred, 5);
    column->Add(fontRow, 0, wxALL | wxEXPAND, 0);

    // Two columns, filled from left to right: each label must be added just before its field, or
    // the later pairs shift by a cell.
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(1);
    // TRANSLATORS: the Learn page, whose font size is set here.
    grid->Add(label(ID_STATICTEXT6, _("Learn"), "ID_STATICTEXT6"), 0, centred, 5);
    m_learnSize = spin(ID_SPINCTRL2, 4, 100, "ID_SPINCTRL2");
    grid->Add(m_learnSize, 0, centred, 5);
    // TRANSLATORS: the Cards page, whose font size is set here.
    grid->Add(label(ID_STATICTEXT7, _("Cards"), "ID_STATICTEXT7"), 0, centred, 5);
    m_cardSize = spin(ID_SPINCTRL3, 4, 100, "ID_SPINCTRL3");
    grid->Add(m_cardSize, 0, centred, 5);
    column->Add(grid, 0, wxALL, 0);

    // The panel now owns column and the sizers nested in it. The fitted size becomes the panel's
    // minimum, so this has to come after the last control is added.
    SetSizer(column);
    column->Fit(this);
    column->SetSizeHints(this);
}

int OptOther::GetAutosave() const { return ReadSpinCtrl(m_autosave); }
void OptOther::SetAutosave(int minutes) { m_autosave->SetValue(minutes); }
wxString OptOther::GetAuthor() const { return m_author->GetValue(); }
// ChangeValue, unlike SetValue, sends no text event, so filling the page does not look like
// typing.
void OptOther::SetAuthor(const wxString& author) { m_author->ChangeValue(author); }
wxString OptOther::GetLicense() const { return m_license->GetValue(); }
void OptOther::SetLicense(const wxString& license) { m_license->ChangeValue(license); }
int OptOther::GetLearnSize() const { return ReadSpinCtrl(m_learnSize); }
void OptOther::SetLearnSize(int points) { m_learnSize->SetValue(points); }
int OptOther::GetCardSize() const { return ReadSpinCtrl(m_cardSize); }
void OptOther::SetCardSize(int points) { m_cardSize->SetValue(points); }
