#pragma once

#include "learn/EntryPage.h"

class wxButton;

// The "Cards" page: flash cards of the entries to learn, the foreign side
// first, turned by "&Opposite" or a click on the card.
class WordCard : public EntryPage
{
public:
    WordCard(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize);
    ~WordCard() override;

    // Applies the font-size setting to the card.
    void UpdateFont();

private:
    void OnOpposite(wxCommandEvent& event);

    void OnStepped() override;
    void ShowEntry() override { ShowCard(); }
    void ShowCard();
    void ShowNothing() override;
    wxString ClipboardText(int entry) const override;

    wxButton* m_cardButton = nullptr;
    wxButton* m_oppositeButton = nullptr;
    bool m_foreignSide = true;

    wxDECLARE_EVENT_TABLE();
};
