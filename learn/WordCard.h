#pragma once

#include <wx/panel.h>

// The "Cards" page; for now an empty page that offers its operations.
class WordCard : public wxPanel
{
public:
    WordCard(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // The page's activation: a new cycle through the entries.
    void Start();
    // Applies the font-size setting.
    void UpdateFont();
};
