#pragma once

#include <wx/panel.h>

// The "Games" page; for now an empty page that offers its activation.
class WordGame : public wxPanel
{
public:
    WordGame(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // The page's activation: restarts the game of the current inner page.
    void Start();
};
