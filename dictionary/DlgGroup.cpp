/*
 * Fills a check list with the course's groups and, on OK, writes the checked ones back as one
 * string. Both directions go through theData, which must therefore be set before the dialog is
 * made and until it ends. Nothing is written while boxes are being ticked, which is why Cancel
 * needs no handler here.
 */
#include "dictionary/DlgGroup.h"

#include "data/CData.h"
#include "widgets/StandardButtonLabels.h"
#include "widgets/WindowText.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

const long ID_STATICTEXT1 = wxNewId();
const long ID_CHECKLISTBOX1 = wxNewId();

const wxSize kClientSize(300, 400);

} // namespace

wxBEGIN_EVENT_TABLE(DlgGroup, wxDialog)
    EVT_BUTTON(wxID_OK, DlgGroup::OnOK)
wxEND_EVENT_TABLE()

DlgGroup::DlgGroup(wxWindow* parent, wxWindowID id)
    : wxDialog(parent, id, _("Active groups"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* label = new wxStaticText(this, ID_STATICTEXT1, _("Group"), wxDefaultPosition, wxDefaultSize, 0,
                                   "ID_STATICTEXT1");
    m_groups = new wxCheckListBox(this, ID_CHECKLISTBOX1, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                                  wxDefaultValidator, "ID_CHECKLISTBOX1");
    auto* buttons = new wxStdDialogButtonSizer();
    auto* ok = new wxButton(this, wxID_OK, wxEmptyString);
    ok->SetDefault(); // Return presses it
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, wxEmptyString));
    buttons->Realize();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(label, 0, wxLEFT | wxRIGHT | wxTOP, 5);
    // Proportion 1 gives the list all the height gained when the dialog is enlarged; the label and
    // the buttons keep theirs.
    sizer->Add(m_groups, 1, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 5);
    sizer->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    LabelStandardButtons(this);
    SetSizer(sizer);
    sizer->Fit(this);
    sizer->SetSizeHints(this);
    // The fitted size stays the minimum set by SetSizeHints; this is the size the dialog opens
    // with.
    SetClientSize(kClientSize);

    // Filled after the sizing, so the dialog opens at its own size however
    // many and long the names are.
    theData->FillGroupList(m_groups, true);
}

DlgGroup::~DlgGroup() = default;

void DlgGroup::OnOK(wxCommandEvent&)
{
    // Each checked name followed by ";", the form the course keeps.
    wxString names;
    // With "Food" and "Travel" checked out of three groups, names ends as "Food;Travel;"; with
    // none checked it stays empty.
    for (unsigned i = 0; i < m_groups->GetCount(); ++i) {
        if (m_groups->IsChecked(i))
            names += m_groups->GetString(i) + ";";
    }
    theData->SetActiveGroups(ToCourse(names));
    EndModal(wxID_OK);
}
