#pragma once

#include "games/TimedStep.h"
#include "games/core/MatchBoard.h"

#include <wx/panel.h>

#include <deque>
#include <vector>

class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxGridSizer;
class wxStaticText;

// The "Match" tab: a memory game of face-down cards, each pair a native entry
// still to learn and its foreign word. Two cards turned up are removed when
// they pair and turned face down again when they do not.
class GameMatch : public wxPanel
{
public:
    GameMatch(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize);
    ~GameMatch() override;

    // A new board; the board in play is discarded.
    void Start();
    // Deals a board of the chosen size from a reshuffled order; with too few
    // entries to learn, says so and keeps the board in play.
    void NewBoard(wxCommandEvent& event);
    // Every card but the open ones shows its text with "Show labels", "?" without.
    void UpdateLabels(wxCommandEvent& event);

private:
    void OnCard(wxCommandEvent& event);
    void TurnCard(size_t card);
    // Turns the two cards on show face down again.
    void TurnBack();
    void SetCardColour(size_t card, const wxColour& colour);
    wxString WrappedText(size_t card) const;

    MatchBoard m_board;
    // The buttons of the cards, in board order.
    std::vector<wxButton*> m_buttons;
    // Two cards turned up stay on show for a while, then a pair goes.
    TimedStep m_wait;
    std::vector<size_t> m_shownCards;
    // The cards clicked while two are on show, turned once they are gone.
    std::deque<size_t> m_heldCards;

    wxBoxSizer* m_sizer = nullptr;
    wxGridSizer* m_grid = nullptr;
    wxChoice* m_size = nullptr;
    wxCheckBox* m_showLabels = nullptr;
    wxButton* m_next = nullptr;
    wxStaticText* m_message = nullptr;

    wxDECLARE_EVENT_TABLE();
};
