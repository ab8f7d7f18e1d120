#pragma once

#include <wx/panel.h>

class wxSpinCtrl;
class wxTextCtrl;

// The "Other" page of the options dialog: the autosave period, the course's
// author and licence, and the font sizes of the Learn and Cards pages. It
// holds the values only in its controls; the dialog loads and stores them.
class OptOther : public wxPanel
{
public:
    // id is not used: the page takes an automatic id.
    OptOther(wxWindow* parent, wxWindowID id);

    // The spin getters read the typed text, clamped to the control's range.
    int GetAutosave() const;
    void SetAutosave(int minutes);
    wxString GetAuthor() const;
    void SetAuthor(const wxString& author);
    wxString GetLicense() const;
    void SetLicense(const wxString& license);
    int GetLearnSize() const;
    void SetLearnSize(int points);
    int GetCardSize() const;
    void SetCardSize(int points);

private:
    wxSpinCtrl* m_autosave = nullptr;
    wxTextCtrl* m_author = nullptr;
    wxTextCtrl* m_license = nullptr;
    wxSpinCtrl* m_learnSize = nullptr;
    wxSpinCtrl* m_cardSize = nullptr;
};
