#pragma once

#include "dictionary/WordGroupText.h"
#include "dictionary/core/TextFinder.h"

#include <wx/fdrepdlg.h>
#include <wx/panel.h>

class wxButton;
class wxCheckBox;
class wxComboBox;
class wxListBox;
class wxSizer;
class wxSpinCtrl;
class wxTextCtrl;

// The "Groups" page: puts the course's words found in a text into groups,
// collects the text's unknown words and searches the text. Its rows of
// controls wrap, so that it fits the main window's narrowest width.
class WordGroup : public wxPanel
{
public:
    WordGroup(wxWindow* parent, wxWindowID id);
    ~WordGroup() override;

    // The page's activation: the two filter boxes and the group list from the course.
    void Reload();

    // Moves the word at index from one list to the other; false when index is out of range.
    bool MoveWord(wxListBox* from, wxListBox* to, int index, bool reselect);

private:
    // The parts of the layout, top to bottom, each into the page's column.
    void AddFileRow(wxSizer* top);
    void AddTextBox(wxSizer* top);
    void AddOptionsRow(wxSizer* top);
    void AddLists(wxSizer* top);
    void AddMoveRow(wxSizer* top);
    void BindEvents();

    void BrowseFile(wxCommandEvent& event);
    void ShowFindDialog(wxCommandEvent& event);
    void OnCutChanged(wxCommandEvent& event);
    void OnExcludeChanged(wxCommandEvent& event);
    void OnTextChanged(wxCommandEvent& event);
    void GroupWords(wxCommandEvent& event);
    void OnAutoGroup(wxCommandEvent& event);
    void OnCopyToClipboard(wxCommandEvent& event);
    void OnMoveAllRight(wxCommandEvent& event);
    void OnMoveRight(wxCommandEvent& event);
    void OnMoveLeft(wxCommandEvent& event);
    void OnMoveAllLeft(wxCommandEvent& event);
    void OnClear(wxCommandEvent& event);
    void AddUnknownWords(wxCommandEvent& event);
    void OnFind(wxFindDialogEvent& event);
    void OnFindClose(wxFindDialogEvent& event);

    // The trimmed group name; false, after an error box, when it is empty or holds ';'.
    bool CheckGroupName(wxString& name);
    wxTextCtrl* m_pathBox;
    wxTextCtrl* m_textBox;
    wxComboBox* m_groupBox;
    wxTextCtrl* m_cutBox;
    wxTextCtrl* m_excludeBox;
    wxCheckBox* m_lowerCaseCheck;
    wxSpinCtrl* m_autoCountSpin;
    wxButton* m_autoGroupButton;
    wxListBox* m_keepList;
    wxListBox* m_addList;
    wxCheckBox* m_clipboardCheck;

    wxFindReplaceData m_findData;
    wxFindReplaceDialog* m_findDialog = nullptr;
    TextFinder m_finder;

    WordGroupText m_text;
};
