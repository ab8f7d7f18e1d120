#pragma once

#include "learn/core/EntryStepper.h"

#include <wx/panel.h>

class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxListBox;
class wxSpinCtrl;
class wxSpinEvent;
class wxStaticText;
class wxTimer;
class wxTimerEvent;

// The "Learn" page: both sides of one entry to learn on a large button, the
// word's expressions below, stepped by hand or by a timer.
class WordLearn : public wxPanel
{
public:
    WordLearn(wxWindow* parent, wxWindowID id);
    ~WordLearn() override;

    // The page's activation: a new cycle through the entries, from the first.
    void Start();
    // Stops auto-stepping.
    void StopAuto();
    // Applies the font-size setting to the word button.
    void UpdateFont();

private:
    void OnNext(wxCommandEvent& event);
    void OnPrevious(wxCommandEvent& event);
    void OnClipboard(wxCommandEvent& event);
    void OnAutoTimeChange(wxSpinEvent& event);
    void OnAutoButton(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);

    // One step forward, wrapping round to the first entry of the order.
    void StepForward();
    void ShowWord();
    void SetWordText(wxString foreign, wxString native);
    void RestartTimer();
    void CopyToClipboard();
    // The fresh page's texts, for an activation with nothing to learn.
    void ShowNothing();

    wxStaticText* m_counterText = nullptr;
    wxButton* m_nextButton = nullptr;
    wxCheckBox* m_clipboardBox = nullptr;
    wxBoxSizer* m_mainSizer = nullptr;
    wxButton* m_previousButton = nullptr;
    wxStaticText* m_expressionsLabel = nullptr;
    wxButton* m_autoButton = nullptr;
    wxBoxSizer* m_buttonSizer = nullptr;
    wxStaticText* m_autoTimeLabel = nullptr;
    wxSpinCtrl* m_autoTime = nullptr;
    wxButton* m_wordButton = nullptr;
    wxListBox* m_expressionList = nullptr;
    wxTimer* m_timer = nullptr;
    EntryStepper m_entries;

    wxDECLARE_EVENT_TABLE();
};
