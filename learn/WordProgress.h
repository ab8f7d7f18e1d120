#pragma once

#include <wx/scrolwin.h>

#include <vector>

class wxFlexGridSizer;
class wxGauge;
class wxStaticText;
class wxTextCtrl;

// The "Progress" page: the learner's name and languages, stored in the
// course, the statistics of the course and of the active groups, and the
// learning time.
class WordProgress : public wxScrolledWindow
{
public:
    WordProgress(wxWindow* parent, wxWindowID id);
    ~WordProgress() override;

    // Fills the page from the course; the page's activation.
    void UpdateStats();

private:
    class Rows;
    // The parts of the page, top to bottom: the learner's languages, the
    // course's figures, the active groups' figures and the learning time.
    void BuildLanguageRows(Rows& rows);
    void BuildCourseRows(Rows& rows);
    void BuildGroupRows(Rows& rows);
    void BuildTimeRows(Rows& rows);
    void OnStudentText(wxCommandEvent& event);
    void OnForeignText(wxCommandEvent& event);
    void OnNativeText(wxCommandEvent& event);
    void StoreText(const wxString& key, wxTextCtrl* box);

    wxFlexGridSizer* m_grid = nullptr;
    wxTextCtrl* m_studentBox = nullptr;
    wxTextCtrl* m_foreignBox = nullptr;
    wxTextCtrl* m_nativeBox = nullptr;
    // The values of the rows, in the order of the rows.
    wxStaticText* m_words = nullptr;
    wxStaticText* m_knownWords = nullptr;
    wxStaticText* m_wordsWithoutNative = nullptr;
    wxStaticText* m_natives = nullptr;
    wxStaticText* m_knownNatives = nullptr;
    wxStaticText* m_expressions = nullptr;
    wxStaticText* m_groupNames = nullptr;
    wxStaticText* m_activeWords = nullptr;
    wxStaticText* m_knownActiveWords = nullptr;
    wxStaticText* m_knownActiveNatives = nullptr;
    wxStaticText* m_totalTime = nullptr;
    wxStaticText* m_sessionTime = nullptr;
    // "ID_GAUGE1" to "ID_GAUGE5", in the order of the rows.
    std::vector<wxGauge*> m_gauges;

    wxDECLARE_EVENT_TABLE();
};
