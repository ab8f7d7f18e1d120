#pragma once

#include "learn/EntryPage.h"

class wxBoxSizer;
class wxButton;
class wxListBox;
class wxSpinCtrl;
class wxSpinEvent;
class wxStaticText;
class wxTimer;
class wxTimerEvent;

// The "Learn" page: both sides of one entry to learn on a large button, the
// word's expressions below, stepped by hand or by a timer.
class WordLearn : public EntryPage
{
public:
    WordLearn(wxWindow* parent, wxWindowID id);
    ~WordLearn() override;

    // Stops auto-stepping.
    void StopAuto();
    // Applies the font-size setting to the word button.
    void UpdateFont();

private:
    void OnAutoTimeChange(wxSpinEvent& event);
    void OnAutoButton(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);

    void OnStepped() override;
    void ShowEntry() override { ShowWord(); }
    void ShowWord();
    void ShowNothing() override;
    wxString ClipboardText(int entry) const override;
    void SetWordText(wxString foreign, wxString native);
    // The lines of the word button that each half of its text may take.
    int HalfLines() const;
    void RestartTimer();

    wxStaticText* m_expressionsLabel = nullptr;
    wxButton* m_autoButton = nullptr;
    wxBoxSizer* m_buttonSizer = nullptr;
    wxStaticText* m_autoTimeLabel = nullptr;
    wxSpinCtrl* m_autoTime = nullptr;
    wxButton* m_wordButton = nullptr;
    wxListBox* m_expressionList = nullptr;
    wxTimer* m_timer = nullptr;

    wxDECLARE_EVENT_TABLE();
};
