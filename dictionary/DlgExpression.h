#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

// Asks for one example expression of a word and its translation. It refuses
// to close with OK while the expression is blank; the caller reads both
// texts, trimmed, after OK and stores them itself.
class DlgExpression : public wxDialog
{
public:
    DlgExpression(wxWindow* parent, wxWindowID id);
    ~DlgExpression() override;

    void SetForeign(const wxString& text);
    void SetNative(const wxString& text);
    wxString GetForeign() const;
    wxString GetNative() const;

private:
    void OnOK(wxCommandEvent& event);
    void OnTextEnter(wxCommandEvent& event);

    wxTextCtrl* m_foreign = nullptr;
    wxTextCtrl* m_native = nullptr;

    wxDECLARE_EVENT_TABLE();
};
