#pragma once

#include <wx/dialog.h>

class wxCheckListBox;

// Lists every group of the course with the active ones checked. OK makes the
// checked groups the active ones (none checked: every word is active) before
// the dialog ends with wxID_OK; Cancel changes nothing. The caller then lets
// the visible page read the course again.
class DlgGroup : public wxDialog
{
public:
    DlgGroup(wxWindow* parent, wxWindowID id);
    ~DlgGroup() override;

private:
    void OnOK(wxCommandEvent& event);

    wxCheckListBox* m_groups = nullptr;

    wxDECLARE_EVENT_TABLE();
};
