#pragma once

#include <wx/panel.h>

// The "Groups" page; for now an empty page that offers its activation.
class WordGroup : public wxPanel
{
public:
    WordGroup(wxWindow* parent, wxWindowID id);

    // The page's activation: refills the page from the course.
    void Reload();
};
