#pragma once

#include "games/core/CatchwordRound.h"

#include <wx/panel.h>

class wxButton;
class wxListBox;
class wxSizer;
class wxStaticText;
class wxTextCtrl;

// The "Catchword" tab: three letters of a usable word (its first, one inside,
// its last), and the learner names the usable words of the course that fit them.
class GameCatchword : public wxPanel
{
public:
    GameCatchword(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize);
    ~GameCatchword() override;

    // A fresh order and its first round; a round in progress is abandoned.
    void Start();
    // The next round from the word after the cursor; without a usable word
    // of three characters or more, nothing changes.
    void NewRound();
    void EnableAnswer(bool enable);

private:
    // The parts of the page, top to bottom; the hint under them is built in place.
    void BuildLetterRow(wxSizer* main);
    void BuildWordBoxes(wxSizer* main);
    void BuildAnswerLists(wxSizer* main);
    void BuildButtons(wxSizer* main);
    void OnAnswerEnter(wxCommandEvent& event);
    void OnListSelect(wxCommandEvent& event);
    void OnComputerAnswers(wxCommandEvent& event);
    void OnNext(wxCommandEvent& event);
    void ShowNatives(int wordId);

    CatchwordRound m_round;

    wxStaticText* m_letters = nullptr;
    wxStaticText* m_count = nullptr;
    wxTextCtrl* m_answer = nullptr;
    wxTextCtrl* m_native = nullptr;
    wxListBox* m_answers = nullptr;
    wxListBox* m_computerAnswers = nullptr;
    wxButton* m_answerButton = nullptr;
    wxButton* m_nextButton = nullptr;

    wxDECLARE_EVENT_TABLE();
};
