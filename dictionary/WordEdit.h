#pragma once

#include <wx/scrolwin.h>

#include <cstddef>
#include <string>

class wxCheckBox;
class wxCheckListBox;
class wxChoice;
class wxFlexGridSizer;
class wxListBox;
class wxSpinCtrl;
class wxSpinEvent;
class wxTextCtrl;
class WordRowList;

// The "Dictionary" page: the words of the course under a filter, found as
// their beginning is typed, and the selected word's in-use state, spelling,
// groups, translations with their counters, and expressions. Every change is
// written into the course at once; the page reads the course again only when
// it is activated and in its own handlers. Where the window gives it less room
// than its controls need, the page scrolls rather than growing the window.
class WordEdit : public wxScrolledWindow
{
public:
    WordEdit(wxWindow* parent, wxWindowID id);

    // Activation: refills the word and group lists under the filter chosen and
    // shows the first word.
    void Reload();
    // Shows the selected word (or none) in every other control.
    void ShowWord();
    // Shows the selected translation's in-use state and counters.
    void ShowTranslation();
    void ShowSpelling(const std::string& spelling);
    // Ticks "In Use (unknown word)" exactly when the selected word has a
    // translation still to learn.
    void UpdateWordInUse();

    int GetSelectedWordId() const;
    wxString GetSelectedWordText() const;
    int GetSelectedTranslationId() const;
    wxString GetSelectedTranslationText() const;
    int GetSelectedExpressionId() const;

private:
    // The spelling box keeps its whole text up to this many characters.
    static constexpr size_t EditableCharacters = 10000;

    // The parts of the layout, top to bottom, each into the page's grid.
    void AddSearchRow(wxFlexGridSizer* grid);
    void AddWordRow(wxFlexGridSizer* grid);
    void AddTranslationRows(wxFlexGridSizer* grid);
    void AddExpressionRows(wxFlexGridSizer* grid);
    void BindEvents();

    // Word rows.
    void AppendWord(const wxString& text, int foreignId);
    void SetSelectedWordText(const wxString& text);
    void RemoveSelectedWord();
    // Translation rows.
    void AppendTranslation(const wxString& text, int nativeId);
    void SetSelectedTranslationText(const wxString& text);
    void RemoveSelectedTranslation();
    // Expression rows.
    void SetSelectedExpressionText(const wxString& text, const wxString& translation);
    void RemoveSelectedExpression();

    // Stores the word box's state for every translation of the selected word.
    void StoreWordInUse();
    void StoreTranslationInUse();

    void SearchWord(wxCommandEvent& event);
    void OnFilterSelected(wxCommandEvent& event);
    void OnWordSelected(wxCommandEvent& event);
    void OnWordDoubleClick(wxCommandEvent& event);
    void OnWordInUse(wxCommandEvent& event);
    void OnSpellingText(wxCommandEvent& event);
    void OnGroupToggled(wxCommandEvent& event);
    void OnAddWord(wxCommandEvent& event);
    void OnEditWord(wxCommandEvent& event);
    void OnRemoveWord(wxCommandEvent& event);
    void OnCopyWord(wxCommandEvent& event);
    void OnAddGroup(wxCommandEvent& event);
    void OnRemoveGroup(wxCommandEvent& event);
    void OnTranslationSelected(wxCommandEvent& event);
    void OnTranslationDoubleClick(wxCommandEvent& event);
    void OnTranslationInUse(wxCommandEvent& event);
    void OnRightAnswers(wxSpinEvent& event);
    void OnWrongAnswers(wxSpinEvent& event);
    void OnAddTranslation(wxCommandEvent& event);
    void OnEditTranslation(wxCommandEvent& event);
    void OnRemoveTranslation(wxCommandEvent& event);
    void OnAddExpression(wxCommandEvent& event);
    void OnEditExpression(wxCommandEvent& event);
    void OnRemoveExpression(wxCommandEvent& event);

    wxTextCtrl* m_search = nullptr;
    wxChoice* m_filter = nullptr;
    WordRowList* m_words = nullptr;
    wxCheckBox* m_wordInUse = nullptr;
    wxTextCtrl* m_spelling = nullptr;
    wxCheckListBox* m_groups = nullptr;
    wxListBox* m_translations = nullptr;
    wxCheckBox* m_translationInUse = nullptr;
    wxSpinCtrl* m_right = nullptr;
    wxSpinCtrl* m_wrong = nullptr;
    wxListBox* m_expressions = nullptr;
};
