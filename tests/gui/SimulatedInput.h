#pragma once

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <chrono>
#include <functional>

// Mouse and keys as a person gives them, through the X server: each step
// waits until the toolkit has handled what it caused.
namespace SimulatedInput {

// Handles pending events until done() holds or the time is up.
inline bool WaitUntil(const std::function<bool()>& done, int milliseconds = 3000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        wxTheApp->Yield(true);
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        wxMilliSleep(5);
    }
}

// Lets whatever is under way settle (paints, focus, sizes).
inline void Settle(int milliseconds = 100)
{
    WaitUntil([] { return false; }, milliseconds);
}

// The modal dialog on screen, once it is there; null when none comes.
inline wxDialog* ShownModalDialog()
{
    wxDialog* dialog = nullptr;
    WaitUntil([&] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* open = dynamic_cast<wxDialog*>(window);
            if (open != nullptr && open->IsModal() && open->IsShownOnScreen())
                dialog = open;
        }
        return dialog != nullptr;
    });
    Settle(100);
    return dialog;
}

// Shows a top-level window and waits until it is on the screen and painted.
inline bool ShowWindow(wxWindow* window)
{
    window->Show();
    window->Raise();
    const bool shown = WaitUntil([window] { return window->IsShownOnScreen(); });
    Settle(200);
    return shown;
}

inline void MoveTo(const wxPoint& screen)
{
    wxUIActionSimulator simulator;
    simulator.MouseMove(screen);
    Settle(30);
}

inline wxPoint CentreOf(wxWindow* window)
{
    const wxSize size = window->GetClientSize();
    return window->ClientToScreen(wxPoint(size.GetWidth() / 2, size.GetHeight() / 2));
}

inline void ClickAt(const wxPoint& screen)
{
    MoveTo(screen);
    wxUIActionSimulator simulator;
    simulator.MouseClick();
    Settle(50);
}

inline void Click(wxWindow* window)
{
    ClickAt(CentreOf(window));
}

inline void DoubleClick(wxWindow* window)
{
    MoveTo(CentreOf(window));
    wxUIActionSimulator simulator;
    simulator.MouseDblClick();
    Settle(80);
}

// Without a window manager, keys go to the top-level window under the pointer:
// the pointer is put on window, which gets the focus.
inline void FocusForKeys(wxWindow* window)
{
    MoveTo(CentreOf(window));
    window->SetFocus();
    Settle(50);
}

// Types text (ASCII) into a window, which gets the keyboard focus first.
inline void Type(wxWindow* window, const char* text)
{
    MoveTo(CentreOf(window));
    window->SetFocus();
    Settle(30);
    wxUIActionSimulator simulator;
    simulator.Text(text);
    Settle(50);
}

inline void PressEnter(wxWindow* window)
{
    MoveTo(CentreOf(window));
    window->SetFocus();
    Settle(30);
    wxUIActionSimulator simulator;
    simulator.Char(WXK_RETURN);
    Settle(50);
}

// Clicks the tab of the notebook's page index and waits until it is selected.
inline bool ClickTab(wxAuiNotebook* notebook, size_t index)
{
    wxAuiTabCtrl* tabs = nullptr;
    int position = -1;
    if (!notebook->FindTab(notebook->GetPage(index), &tabs, &position))
        return false;
    const wxRect rect = tabs->GetPage(static_cast<size_t>(position)).rect;
    ClickAt(tabs->ClientToScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2)));
    return WaitUntil([&] { return notebook->GetSelection() == static_cast<int>(index); }, 2000);
}

} // namespace SimulatedInput
