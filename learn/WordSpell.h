#pragma once

#include <wx/panel.h>

class wxFlexGridSizer;
class wxStaticText;
class wxTextCtrl;

// The "Spelling" page: the learner types the foreign word of the native text
// shown; every change of the answer box is checked at once.
class WordSpell : public wxPanel
{
public:
    WordSpell(wxWindow* parent, wxWindowID id);
    ~WordSpell() override;

    // The page's activation: a new pass through a freshly shuffled order.
    void Start();
    // Steps to the next (true) or previous (false) entry to learn and shows it.
    void ShowWord(bool forward);

private:
    // The page's grid of three columns, row by row, and its commands.
    void BuildRows(wxFlexGridSizer* grid);
    void BindCommands();
    void OnAnswerText(wxCommandEvent& event);
    void OnNext(wxCommandEvent& event);
    void OnPrevious(wxCommandEvent& event);
    void OnKnown(wxCommandEvent& event);

    // Books one result for the entry shown, once per showing.
    void Book(int entry, bool right);
    // What the page's boxes can show of a text, in characters.
    size_t BoxCharacters() const;

    wxString m_target;
    int m_total = 0;
    int m_position = 0;
    bool m_answered = false;

    wxStaticText* m_counterLabel = nullptr;
    wxTextCtrl* m_nativeBox = nullptr;
    wxTextCtrl* m_answerBox = nullptr;
    wxTextCtrl* m_answerLine = nullptr;
    wxTextCtrl* m_nativesBox = nullptr;

    wxDECLARE_EVENT_TABLE();
};
