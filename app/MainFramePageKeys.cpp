// The main window's own keys, from anywhere: Ctrl+PageDown and Ctrl+PageUp step
// the pages, and Alt+letter clicks the button of its mnemonic on the page.
#include "app/MainFrame.h"

#include "games/WordGame.h"
#include "widgets/MnemonicButton.h"

#include <wx/aui/auibook.h>

void MainFrame::OnCharHook(wxKeyEvent& event)
{
    // The AUI notebook steps its pages only while its own tab strip has the
    // focus; the window takes the keys first, so they work in every control,
    // text boxes included, as GTK's own notebooks do.
    const int key = event.GetKeyCode();
    if (wxButton* button = MnemonicButton(m_notebook->GetCurrentPage(), event)) {
        ClickButton(button);
        return;
    }
    const bool down = key == WXK_PAGEDOWN || key == WXK_NUMPAD_PAGEDOWN;
    const bool up = key == WXK_PAGEUP || key == WXK_NUMPAD_PAGEUP;
    if ((!down && !up) || event.GetModifiers() != wxMOD_CONTROL) {
        event.Skip();
        return;
    }
    StepPage(down);
}

void MainFrame::StepPage(bool forward)
{
    if (IsClosed())
        return;
    const int count = static_cast<int>(m_notebook->GetPageCount());
    const int current = m_notebook->GetSelection();
    if (count == 0 || current == wxNOT_FOUND)
        return;
    wxWindow* const leaving = m_notebook->GetPage(static_cast<size_t>(current));
    // The games stand in the row of pages: the keys go through them before
    // they leave the Games page.
    if (leaving == m_gamesPage && m_gamesPage->StepGame(forward))
        return;
    wxWindow* const focus = FindFocus();
    const bool focusOnPage = focus == nullptr || focus == this || leaving->IsDescendant(focus);

    const int next = (current + (forward ? 1 : count - 1)) % count;
    wxWindow* const page = m_notebook->GetPage(static_cast<size_t>(next));
    // The Games page comes back at the game last shown, which its activation
    // restarts, as after a click on its tab.
    m_notebook->SetSelection(static_cast<size_t>(next));
    // The focus goes with the page it was on; a hidden control keeps no keys.
    if (focusOnPage && !IsClosed() && m_notebook->GetSelection() == next)
        page->SetFocus();
}
