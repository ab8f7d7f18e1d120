#pragma once

#include <wx/panel.h>

// The "Dictionary" page; for now an empty page that offers its activation.
class WordEdit : public wxPanel
{
public:
    WordEdit(wxWindow* parent, wxWindowID id);

    // The page's activation: refills the word and group lists.
    void Reload();
};
