#pragma once

#include <wx/panel.h>

// The "Progress" page; for now an empty page that offers its activation.
class WordProgress : public wxPanel
{
public:
    WordProgress(wxWindow* parent, wxWindowID id);

    // Fills the page from the course; the page's activation.
    void UpdateStats();
};
