#include "dictionary/DlgGroup.h"

#include <wx/sizer.h>
#include <wx/translation.h>

DlgGroup::DlgGroup(wxWindow* parent, wxWindowID id)
    : wxDialog(parent, id, _("Active groups"))
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 5);
    SetSizerAndFit(sizer);
}
