/*
 * Builds a modal form of two text boxes that ends with OK only when the first one is not blank. A
 * click on OK arrives through the event table and Return in either box through the handlers bound
 * in the constructor; both end in OnOK, so the check stands in one place. The getters trim at each
 * read and leave the boxes as typed, so OnOK tests the very text the caller will get.
 */
#include "dictionary/DlgExpression.h"

#include "data/TrimmedText.h"
#include "data/UserInterface.h"
#include "widgets/StandardButtonLabels.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

const long ID_STATICTEXT1 = wxNewId();
const long ID_TEXTCTRL1 = wxNewId();
const long ID_STATICTEXT2 = wxNewId();
const long ID_TEXTCTRL2 = wxNewId();

const int kClientWidth = 500;

} // namespace

wxBEGIN_EVENT_TABLE(DlgExpression, wxDialog)
    EVT_BUTTON(wxID_OK, DlgExpression::OnOK)
wxEND_EVENT_TABLE()

DlgExpression::DlgExpression(wxWindow* parent, wxWindowID id)
    : wxDialog(parent, id, _("Expression"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    const wxPoint pos = wxDefaultPosition;
    const wxSize size = wxDefaultSize;
    // TRANSLATORS: the example expression in the foreign language
    auto* foreignLabel = new wxStaticText(this, ID_STATICTEXT1, _("Foreign"), pos, size, 0, "ID_STATICTEXT1");
    // Without wxTE_PROCESS_ENTER a box sends no wxEVT_TEXT_ENTER, and the handlers bound below
    // would not run.
    m_foreign = new wxTextCtrl(this, ID_TEXTCTRL1, wxEmptyString, pos, size, wxTE_PROCESS_ENTER, wxDefaultValidator,
                               "ID_TEXTCTRL1");
    // TRANSLATORS: the translation of the example expression
    auto* nativeLabel = new wxStaticText(this, ID_STATICTEXT2, _("Native"), pos, size, 0, "ID_STATICTEXT2");
    m_native = new wxTextCtrl(this, ID_TEXTCTRL2, wxEmptyString, pos, size, wxTE_PROCESS_ENTER, wxDefaultValidator,
                              "ID_TEXTCTRL2");
    auto* buttons = new wxStdDialogButtonSizer();
    auto* ok = new wxButton(this, wxID_OK, wxEmptyString);
    ok->SetDefault(); // Return presses it
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, wxEmptyString));
    buttons->Realize();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(foreignLabel, 0, wxALL, 5);
    sizer->Add(m_foreign, 0, wxALL | wxEXPAND, 5);
    sizer->Add(nativeLabel, 0, wxALL, 5);
    sizer->Add(m_native, 0, wxALL | wxEXPAND, 5);
    sizer->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    LabelStandardButtons(this);
    SetSizer(sizer);
    sizer->Fit(this);
    sizer->SetSizeHints(this);

    Bind(wxEVT_TEXT_ENTER, &DlgExpression::OnTextEnter, this, ID_TEXTCTRL1);
    Bind(wxEVT_TEXT_ENTER, &DlgExpression::OnTextEnter, this, ID_TEXTCTRL2);

    // Only the width is forced. The height is the one Fit worked out from the controls, so this
    // has to come after the sizing.
    SetClientSize(kClientWidth, GetClientSize().GetHeight());
    // The Dictionary page shows it itself, not through the command dialogs.
    CentreOnParent();
}

DlgExpression::~DlgExpression() = default;

void DlgExpression::SetForeign(const wxString& text)
{
    m_foreign->SetValue(text);
}

void DlgExpression::SetNative(const wxString& text)
{
    m_native->SetValue(text);
}

wxString DlgExpression::GetForeign() const
{
    return Trimmed(m_foreign->GetValue());
}

wxString DlgExpression::GetNative() const
{
    return Trimmed(m_native->GetValue());
}

void DlgExpression::OnOK(wxCommandEvent&)
{
    // Only the foreign text is required; a blank native text passes and reaches the caller as an
    // empty string.
    if (!GetForeign().empty()) {
        EndModal(wxID_OK);
        return;
    }
    // EndModal is not called on this path, so the dialog stays open, with the focus on the box to
    // fill in.
    m_foreign->SetFocus();
    Ui().ShowWarning(_("Foreign expression is empty"));
}

void DlgExpression::OnTextEnter(wxCommandEvent& event)
{
    OnOK(event);
}
