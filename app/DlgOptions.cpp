#include "app/DlgOptions.h"

#include "data/CData.h"

#include <wx/sizer.h>
#include <wx/translation.h>

DlgOptions::DlgOptions(wxWindow* parent, wxWindowID id)
    : wxDialog(parent, id, _("Settings"))
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 5);
    SetSizerAndFit(sizer);
}

bool DlgOptions::IsSoundEnabled() const
{
    // No "Enabled" box yet: the setting stays as it is.
    return theData && theData->IsSoundEnabled();
}
