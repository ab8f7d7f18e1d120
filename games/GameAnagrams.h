#pragma once

#include <wx/panel.h>

class wxBoxPanel;
class wxBoxSizer;
class wxKeyEvent;
class wxMouseEvent;
class wxStaticText;
class WrappingText;

// The "Anagrams" tab: a usable word's characters in code order as a row of
// letter boxes, and an answer row in which the learner rebuilds the word.
class GameAnagrams : public wxPanel
{
public:
    GameAnagrams(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize);
    ~GameAnagrams() override;

    // A fresh order and its first word.
    void Start();
    // The next word; after the order's last usable word its first again.
    void NewWord();
    void ShowNatives();
    void CheckAnswer();

private:
    void OnAnswer(wxCommandEvent& event);
    void OnNative(wxCommandEvent& event);
    void OnNext(wxCommandEvent& event);
    void OnLetterClick(wxMouseEvent& event);
    void OnLetterDClick(wxMouseEvent& event);
    void OnAnswerClick(wxMouseEvent& event);
    void OnAnswerDClick(wxMouseEvent& event);
    // The keys on the boxes and the buttons: a typed character takes the
    // next such letter, Backspace puts the last one back, Return checks.
    void OnKey(wxKeyEvent& event);

    wxBoxPanel* LetterBox(int index) const;
    wxBoxPanel* AnswerBox(int index) const;
    // Puts the letter of a letter box into an answer box and links the two.
    void PlaceLetter(wxBoxPanel* letter, wxBoxPanel* answer);
    // Moves a free letter into the current place, else into the leftmost
    // empty one, and checks; false when there is no room.
    bool MoveIntoAnswer(wxBoxPanel* letter);
    // The letter of the rightmost filled answer box back to the letter row.
    void TakeBackLast();
    // Narrows the boxes of a word too long for the panel's width, so that
    // both rows keep to the page.
    void FitBoxes(int width);
    void OnSize(wxSizeEvent& event);

    WrappingText* m_nativesText = nullptr;
    wxBoxSizer* m_letterSizer = nullptr;
    wxBoxSizer* m_mainSizer = nullptr;
    wxBoxSizer* m_answerSizer = nullptr;

    wxString m_word;
    int m_wordId = -1;
    wxBoxPanel* m_current = nullptr;

    wxDECLARE_EVENT_TABLE();
};
