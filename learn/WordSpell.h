#pragma once

#include <wx/panel.h>

// The "Spelling" page; for now an empty page that offers its activation.
class WordSpell : public wxPanel
{
public:
    WordSpell(wxWindow* parent, wxWindowID id);

    // The page's activation.
    void Start();
};
