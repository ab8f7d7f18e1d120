#pragma once

#include "learn/core/EntryStepper.h"

#include <wx/panel.h>

class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxStaticText;

// The "Cards" page: flash cards of the entries to learn, the foreign side
// first, turned by "&Opposite" or a click on the card.
class WordCard : public wxPanel
{
public:
    WordCard(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize);
    ~WordCard() override;

    // The page's activation: a new cycle through the entries, from the first.
    void Start();
    // Applies the font-size setting to the card.
    void UpdateFont();

private:
    void OnNext(wxCommandEvent& event);
    void OnPrevious(wxCommandEvent& event);
    void OnOpposite(wxCommandEvent& event);
    void OnClipboard(wxCommandEvent& event);

    void StepForward();
    void ShowCard();
    void CopyToClipboard();
    // The fresh page's texts, for an activation with nothing to learn.
    void ShowNothing();

    wxStaticText* m_counterText = nullptr;
    wxButton* m_nextButton = nullptr;
    wxCheckBox* m_clipboardBox = nullptr;
    wxBoxSizer* m_mainSizer = nullptr;
    wxButton* m_cardButton = nullptr;
    wxButton* m_previousButton = nullptr;
    wxButton* m_oppositeButton = nullptr;
    EntryStepper m_entries;
    bool m_foreignSide = true;

    wxDECLARE_EVENT_TABLE();
};
