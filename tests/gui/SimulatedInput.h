#pragma once

#include <wx/app.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <chrono>
#include <functional>

// Lets the event loop run (painting, input from the X server) for ms.
inline void Settle(int ms = 150)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        wxYield();
        wxMilliSleep(5);
    }
}

// Runs the event loop until done() holds or ms have passed; done()'s last answer.
inline bool SettleUntil(const std::function<bool()>& done, int ms = 3000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        wxYield();
        wxMilliSleep(5);
    }
    return true;
}

// Without a window manager, keys go to the top-level window under the pointer:
// the pointer is put on window, which gets the focus.
inline void FocusForKeys(wxWindow* window)
{
    wxUIActionSimulator simulator;
    const wxRect rect = window->GetScreenRect();
    simulator.MouseMove(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
    Settle(50);
    window->SetFocus();
    Settle(50);
}

// A real left click in the middle of window.
inline void ClickOn(wxWindow* window)
{
    wxUIActionSimulator simulator;
    const wxRect rect = window->GetScreenRect();
    simulator.MouseMove(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
    Settle(50);
    simulator.MouseClick();
    Settle(100);
}
