#pragma once

#include <wx/panel.h>

class wxAuiNotebook;
class wxAuiNotebookEvent;
class GameAcrostics;
class GameAnagrams;
class GameCatchword;
class GameHangman;
class GameMatch;

// The "Games" page: a notebook of its own with one tab per game. Choosing a
// tab starts its game, and so does every activation of the page for the tab
// shown. The page does not scroll: each game lays itself out in the room the
// page has, so that a big board cannot leave the page taller for the others.
class WordGame : public wxPanel
{
public:
    WordGame(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    ~WordGame() override;

    // The page's activation: restarts the game of the current inner page.
    void Start();

    // Shows the next game, or the one before, and starts it; false when the
    // current game is the last, or the first, and nothing changed.
    bool StepGame(bool forward);

    // Starts the game of the page about to be shown. The notification goes no
    // further: the main window would take its index for one of its own pages.
    void OnPageChanged(wxAuiNotebookEvent& event);

private:
    wxAuiNotebook* m_notebook = nullptr;
    GameHangman* m_hangman = nullptr;
    GameMatch* m_match = nullptr;
    GameAnagrams* m_anagrams = nullptr;
    GameCatchword* m_catchword = nullptr;
    GameAcrostics* m_acrostics = nullptr;

    wxDECLARE_EVENT_TABLE();
};
