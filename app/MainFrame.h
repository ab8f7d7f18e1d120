#pragma once

#include <wx/frame.h>

// For now a bare window: the notebook, menus and commands come next.
class MainFrame : public wxFrame
{
public:
    MainFrame(wxWindow* parent, wxWindowID id);

    // Gives up the screenshot hot key before the window goes.
    void ReleaseHotKey();

private:
    void OnClose(wxCloseEvent& event);
};
