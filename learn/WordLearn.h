#pragma once

#include <wx/panel.h>

// The "Learn" page; for now an empty page that offers its operations.
class WordLearn : public wxPanel
{
public:
    WordLearn(wxWindow* parent, wxWindowID id);

    // The page's activation: a new cycle through the entries.
    void Start();
    // Stops auto-stepping.
    void StopAuto();
    // Applies the font-size setting.
    void UpdateFont();
};
