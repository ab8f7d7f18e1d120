#pragma once

#include "games/core/HangmanRound.h"

#include <wx/panel.h>

class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxStaticText;
class wxTextCtrl;
class WrappingText;

// The "Hangman" tab: the learner guesses a usable word of the course one
// character at a time while a gallows figure grows with every miss.
class GameHangman : public wxPanel
{
public:
    GameHangman(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
    ~GameHangman() override;

    // A fresh order and its first word; a game in progress is abandoned.
    void Start();
    void NewWord();
    void UpdateDisplay();
    // The word line cut to the page's width: again when the width changes.
    void ShowWordLine();
    void OnSize(wxSizeEvent& event);

private:
    void OnGuessText(wxCommandEvent& event);
    void OnNext(wxCommandEvent& event);
    void OnNatives(wxCommandEvent& event);
    void OnPaintGallows(wxPaintEvent& event);
    void OnPanelSize(wxSizeEvent& event);

    int m_wordId = -1;
    HangmanRound m_round;

    wxBoxSizer* m_sizer = nullptr;
    wxTextCtrl* m_guess = nullptr;
    wxButton* m_next = nullptr;
    wxCheckBox* m_natives = nullptr;
    wxStaticText* m_missesLine = nullptr;
    wxStaticText* m_wordLine = nullptr;
    WrappingText* m_nativesLine = nullptr;
    wxPanel* m_drawing = nullptr;

    wxDECLARE_EVENT_TABLE();
};
