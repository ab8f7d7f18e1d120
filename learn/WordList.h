#pragma once

#include <wx/scrolwin.h>

class wxFlexGridSizer;
class wxListBox;
class wxStaticText;
class wxTextCtrl;

// The multiple-choice page in two modes: mode 0 asks a foreign word and offers
// native texts, mode 1 asks a native text and offers foreign words. Only the
// first answer to a question is booked. Where the window gives it less room
// than its controls need, the page scrolls rather than growing the window.
class WordList : public wxScrolledWindow
{
public:
    WordList(wxWindow* parent, wxWindowID id);
    ~WordList() override;

    // Activation: a new pass through a freshly shuffled order.
    void Start(int mode);

private:
    void OnKnown(wxCommandEvent& event);
    void Next(wxCommandEvent& event);
    void ShowAnswer(wxCommandEvent& event);
    void CheckAnswer(wxCommandEvent& event);
    void OnChoicesInput(wxEvent& event);
    // The parts of the page's layout, top to bottom, in its grid of three columns.
    void BuildQuestionRows(wxFlexGridSizer* grid);
    void BuildChoiceRow(wxFlexGridSizer* grid);
    void BuildExpressionRows(wxFlexGridSizer* grid);
    void BindCommands();

    void DoNext();
    void DoCheck();
    int GetSelectedId() const;
    // The word's text with its spelling suffix as this mode shows it.
    // Course texts cut to what the page's boxes can show.
    wxString WordWithSpelling(int foreignId) const;
    wxString NativeText(int nativeId) const;
    size_t BoxCharacters() const;
    void ShowExpressions(int foreignId);
    int SpellingView() const { return m_mode == 0 ? 4 : 5; }

    int m_mode = 0;
    int m_currentId = -1;
    // The native entry asked. The native cursor is shared with the other
    // multiple-choice page and the games, so it may hold another entry by now.
    int m_askedEntry = -1;
    bool m_answered = false;
    // Whether the learner's own key or click has reached the answers since
    // they were filled. Before it, a row GTK selects is the focus's doing
    // (the list taking the focus, or keeping it while it is filled anew),
    // not the learner's choice.
    bool m_learnerInput = false;
    int m_total = 0;
    int m_position = 0;

    wxStaticText* m_counterLabel = nullptr;
    wxTextCtrl* m_previousWord = nullptr;
    wxTextCtrl* m_previousAnswer = nullptr;
    wxTextCtrl* m_question = nullptr;
    wxTextCtrl* m_answer = nullptr;
    wxTextCtrl* m_nextWord = nullptr;
    wxListBox* m_choices = nullptr;
    wxListBox* m_expressions = nullptr;

    wxDECLARE_EVENT_TABLE();
};
