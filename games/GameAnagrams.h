#pragma once

#include <wx/panel.h>

class wxBoxPanel;
class wxBoxSizer;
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

    wxBoxPanel* LetterBox(int index) const;
    wxBoxPanel* AnswerBox(int index) const;
    // Puts the letter of a letter box into an answer box and links the two.
    void PlaceLetter(wxBoxPanel* letter, wxBoxPanel* answer);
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
