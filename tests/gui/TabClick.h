#pragma once

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <chrono>
#include <functional>

// Real mouse clicks on a notebook's tab strip through the input simulator,
// as a learner gives them: the notebook's own handling of the tab control is
// what is under test, so no selection is set from code.
namespace TabClick {

// Lets the toolkit handle what the X server delivers until done() holds, for
// at most two seconds.
inline bool WaitFor(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return true;
}

inline void Settle(int milliseconds = 50)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    do {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    } while (std::chrono::steady_clock::now() < end);
}

inline void ClickAt(wxWindow* window, const wxPoint& point)
{
    wxUIActionSimulator simulator;
    simulator.MouseMove(window->ClientToScreen(point));
    Settle();
    simulator.MouseClick();
    Settle();
}

// Where the tab of page index lies in its tab control; false while it is
// scrolled out of the strip.
inline bool TabRect(wxAuiNotebook* notebook, size_t index, wxRect& rect)
{
    wxAuiTabCtrl* tabs = notebook->GetActiveTabCtrl();
    wxClientDC dc(tabs);
    wxAuiNotebookPageArray& pages = tabs->GetPages();
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages[i].window != notebook->GetPage(index))
            continue;
        if (!tabs->IsTabVisible(int(i), int(tabs->GetTabOffset()), &dc, tabs))
            return false;
        rect = pages[i].rect;
        // A tab cut by the strip's buttons is clicked on its visible part.
        const int right = tabs->GetClientSize().x;
        if (rect.GetRight() > right)
            rect.SetRight(right);
        return rect.width > 0;
    }
    return false;
}

// Where the strip's button of the given id (wxAUI_BUTTON_RIGHT,
// wxAUI_BUTTON_WINDOWLIST ...) is, found by its hit test.
inline bool ButtonPoint(wxAuiNotebook* notebook, int buttonId, wxPoint& point)
{
    wxAuiTabCtrl* tabs = notebook->GetActiveTabCtrl();
    const wxSize size = tabs->GetClientSize();
    for (int x = size.x - 1; x >= 0; --x) {
        wxAuiTabContainerButton* hit = nullptr;
        if (tabs->ButtonHitTest(x, size.y / 2, &hit) && hit && hit->id == buttonId) {
            point = wxPoint(x - 3, size.y / 2);
            return true;
        }
    }
    return false;
}

// Clicks the tab of page index, first scrolling the strip with its own
// buttons when the tab is out of view. False when the tab cannot be reached.
inline bool Click(wxAuiNotebook* notebook, size_t index)
{
    wxAuiTabCtrl* tabs = notebook->GetActiveTabCtrl();
    wxRect rect;
    for (int scroll = 0; !TabRect(notebook, index, rect); ++scroll) {
        const size_t first = tabs->GetTabOffset();
        const int button = index >= first ? wxAUI_BUTTON_RIGHT : wxAUI_BUTTON_LEFT;
        wxPoint point;
        if (scroll > int(notebook->GetPageCount()) || !ButtonPoint(notebook, button, point))
            return false;
        // A second click on the same spot would be taken for a double click.
        if (scroll > 0)
            Settle(wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC) + 50);
        ClickAt(tabs, point);
        WaitFor([&] { return tabs->GetTabOffset() != first; });
    }
    ClickAt(tabs, rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    return WaitFor([&] { return notebook->GetSelection() == int(index); });
}

} // namespace TabClick
