#pragma once

#include <wx/panel.h>

class wxButton;
class wxCheckBox;
class wxRadioBox;
class wxTextCtrl;

// The "Sound & Spell" page of the options dialog: pronunciation (on or off,
// the sound folder and its layout) and where spellings are shown. It holds
// the values only in its controls; the dialog loads and stores them.
class OptSound : public wxPanel
{
public:
    OptSound(wxWindow* parent, wxWindowID id);

    bool GetEnabled() const;
    void SetEnabled(bool on);
    wxString GetPath() const;
    void SetPath(const wxString& path);
    int GetFileLayout() const;
    // Any index other than 0 or 1 leaves the selection as it is.
    void SetFileLayout(int layout);
    bool GetLearnManual() const;
    void SetLearnManual(bool on);
    bool GetLearnAuto() const;
    void SetLearnAuto(bool on);
    bool GetCard() const;
    void SetCard(bool on);
    bool GetForNat() const;
    void SetForNat(bool on);
    bool GetNatFor() const;
    void SetNatFor(bool on);
    bool GetSpelling() const;
    void SetSpelling(bool on);

private:
    void OnEnabledClick(wxCommandEvent& event);
    void ApplyEnabled();

    wxCheckBox* m_enabled = nullptr;
    wxTextCtrl* m_path = nullptr;
    wxButton* m_pathButton = nullptr;
    wxRadioBox* m_fileLayout = nullptr;
    wxCheckBox* m_learnManual = nullptr;
    wxCheckBox* m_learnAuto = nullptr;
    wxCheckBox* m_card = nullptr;
    wxCheckBox* m_forNat = nullptr;
    wxCheckBox* m_natFor = nullptr;
    wxCheckBox* m_spelling = nullptr;
};
