#pragma once

#include <wx/panel.h>

// A multiple-choice page; for now an empty page that offers its activation.
class WordList : public wxPanel
{
public:
    WordList(wxWindow* parent, wxWindowID id);

    // The page's activation; mode 0 asks foreign words, 1 native texts.
    void Start(int mode);
};
