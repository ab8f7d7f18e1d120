#pragma once

#include <wx/panel.h>

// The "Match" tab; an empty panel until the game itself is built.
class GameMatch : public wxPanel
{
public:
    GameMatch(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize);

    // Begins a fresh round of the game; nothing to begin yet.
    void Start();
};
