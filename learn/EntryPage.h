#pragma once

#include "learn/core/EntryStepper.h"

#include <wx/panel.h>

class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxSizer;
class wxStaticText;

// What the Learn and Cards pages share: one entry to learn at a time, stepped
// by "&Previous" and "&Next", a counter of the position and a box that copies
// the shown word to the clipboard. Each page builds its controls in its own
// order and shows the entry in its own way.
class EntryPage : public wxPanel
{
public:
    // The page's activation: a new cycle through the entries, from the first.
    void Start();

protected:
    EntryPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);

    // The row's clipboard box and counter, added to it in that order.
    void AddClipboardBox(wxSizer* row, wxWindowID id);
    void AddCounter(wxSizer* row, wxWindowID id, const char* name);
    // Binds the step buttons and the clipboard box once the page has made them.
    void BindSteps();

    // "&Next": one step forward, wrapping round to the first entry of the order.
    void OnNext(wxCommandEvent& event);
    void StepForward();
    // "&Previous": one step back, none before the first entry.
    void OnPrevious(wxCommandEvent& event);
    void OnClipboard(wxCommandEvent& event);
    // Shows the position after a step; the counter grows with its text.
    void ShowPosition();
    void CopyToClipboard();
    // The font-size setting of key applied to the page's big button.
    void ApplyFontSize(wxButton* button, const char* key);

    wxStaticText* m_counterText = nullptr;
    wxButton* m_nextButton = nullptr;
    wxButton* m_previousButton = nullptr;
    wxCheckBox* m_clipboardBox = nullptr;
    wxBoxSizer* m_mainSizer = nullptr;
    EntryStepper m_entries;

private:
    // Called when a step lands on an entry, before it is shown.
    virtual void OnStepped() {}
    virtual void ShowEntry() = 0;
    // The fresh page's texts, for an activation with nothing to learn.
    virtual void ShowNothing() = 0;
    // What the clipboard box copies of the entry shown.
    virtual wxString ClipboardText(int entry) const = 0;
};
