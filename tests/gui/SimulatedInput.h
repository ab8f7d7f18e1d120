#pragma once

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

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

// Runs actions on the modal dialog that a click or a key opens, from inside
// its loop once it is on screen.
class ModalWatch
{
public:
    explicit ModalWatch(std::function<void(wxDialog&)> actions) : m_actions(std::move(actions))
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows) {
                auto* dialog = dynamic_cast<wxDialog*>(window);
                if (dialog == nullptr || !dialog->IsModal() || !dialog->IsShownOnScreen())
                    continue;
                m_timer.Stop();
                Settle(100);
                m_actions(*dialog);
                done = true;
                return;
            }
        });
        m_timer.Start(30);
    }

    bool done = false;

private:
    std::function<void(wxDialog&)> m_actions;
    wxTimer m_timer;
};

// Chooses item of a choice with the mouse and keys: a click opens its list
// on the item shown, the arrows walk to item, Return takes it. Waits until
// the choice shows item.
inline bool Choose(wxChoice* choice, int item)
{
    Click(choice);
    Settle(150);
    wxUIActionSimulator simulator;
    const int from = choice->GetSelection() == wxNOT_FOUND ? 0 : choice->GetSelection();
    for (int i = from; i < item; ++i) {
        simulator.Char(WXK_DOWN);
        Settle(30);
    }
    for (int i = from; i > item; --i) {
        simulator.Char(WXK_UP);
        Settle(30);
    }
    simulator.Char(WXK_RETURN);
    return WaitUntil([&] { return choice->GetSelection() == item; }, 2000);
}

// Steps a spin control to value with the arrow keys, a step at a time, as
// its buttons do.
inline bool StepTo(wxSpinCtrl* spin, int value)
{
    FocusForKeys(spin);
    wxUIActionSimulator simulator;
    for (int step = 0; step <= spin->GetMax() - spin->GetMin() && spin->GetValue() != value; ++step) {
        const int before = spin->GetValue();
        simulator.Char(before < value ? WXK_UP : WXK_DOWN);
        WaitUntil([&] { return spin->GetValue() != before; }, 500);
    }
    return spin->GetValue() == value;
}

// Clicks a radio button and waits until it is the one checked.
inline bool Pick(wxRadioButton* button)
{
    Click(button);
    return WaitUntil([&] { return button->GetValue(); }, 1000);
}

// Types text (ASCII) over the whole of a box's text; an empty text deletes it.
inline void TypeOver(wxTextCtrl* box, const char* text)
{
    Click(box);
    wxUIActionSimulator simulator;
    simulator.Char('a', wxMOD_CONTROL);
    if (*text == '\0')
        simulator.Char(WXK_DELETE);
    else
        simulator.Text(text);
    Settle(50);
}

// Clicks a check box until it shows checked.
inline bool SetCheck(wxCheckBox* box, bool checked)
{
    if (box->GetValue() != checked)
        Click(box);
    return WaitUntil([&] { return box->GetValue() == checked; }, 1000);
}

// Walks a list's cursor row to row with the arrow keys, the list having the
// focus; false when it does not get there.
inline bool ArrowTo(wxListBox* list, int row)
{
    FocusForKeys(list);
    wxUIActionSimulator simulator;
    for (int step = 0; step <= int(list->GetCount()) && list->GetSelection() != row; ++step) {
        simulator.Char(list->GetSelection() < row ? WXK_DOWN : WXK_UP);
        WaitUntil([&] { return list->GetSelection() == row; }, 300);
    }
    return list->GetSelection() == row;
}

// Ticks or clears a row's box with the keys: the arrows to the row, then Space.
inline bool CheckRow(wxCheckListBox* list, unsigned row, bool checked)
{
    if (list->IsChecked(row) == checked)
        return true;
    if (!ArrowTo(list, int(row)))
        return false;
    wxUIActionSimulator().Char(' ');
    return WaitUntil([&] { return list->IsChecked(row) == checked; }, 1000);
}

// Clicks a button and waits until its click has been handled; false when
// none came (the button is hidden, covered or disabled).
inline bool ClickButton(wxButton* button)
{
    bool clicked = false;
    const auto seen = [&clicked](wxCommandEvent& event) {
        clicked = true;
        event.Skip();
    };
    wxWeakRef<wxButton> alive(button);
    button->Bind(wxEVT_BUTTON, seen);
    Click(button);
    WaitUntil([&] { return clicked; }, 1000);
    if (alive)
        button->Unbind(wxEVT_BUTTON, seen);
    return clicked;
}

// Chooses the menu item id of the frame's menu bar with the keys, as a person
// does who watches the highlighted item: F10 opens the first menu, Right
// walks to the item's menu, Down to the item (Right enters a submenu on the
// way), Return chooses it. Waits until the choice has been handled; false
// when the item cannot be reached (a disabled one) or nothing came.
inline bool ChooseMenuItem(wxFrame* frame, int id)
{
    wxMenuBar* bar = frame->GetMenuBar();
    wxMenu* menu = nullptr;
    if (bar == nullptr || bar->FindItem(id, &menu) == nullptr)
        return false;
    // The items to walk through, from the top menu down to the item itself.
    std::vector<int> path = {id};
    while (menu->GetParent() != nullptr) {
        wxMenu* parent = menu->GetParent();
        for (wxMenuItem* item : parent->GetMenuItems()) {
            if (item->GetSubMenu() == menu)
                path.insert(path.begin(), item->GetId());
        }
        menu = parent;
    }
    int top = 0;
    while (top < int(bar->GetMenuCount()) && bar->GetMenu(size_t(top)) != menu)
        ++top;

    int highlighted = wxID_NONE;
    bool chosen = false;
    const auto onHighlight = [&highlighted](wxMenuEvent& event) {
        highlighted = event.GetMenuId();
        event.Skip();
    };
    const auto onChoice = [&chosen](wxCommandEvent& event) {
        chosen = true;
        event.Skip();
    };
    wxWeakRef<wxFrame> alive(frame);
    frame->Bind(wxEVT_MENU_HIGHLIGHT, onHighlight);
    frame->Bind(wxEVT_MENU, onChoice, id);
    auto press = [](int key) {
        wxUIActionSimulator().Char(key);
        Settle(120);
    };
    FocusForKeys(frame);
    press(WXK_F10);
    for (int i = 0; i < top; ++i)
        press(WXK_RIGHT);
    bool reached = true;
    for (size_t step = 0; step < path.size() && reached; ++step) {
        if (step > 0)
            press(WXK_RIGHT);
        for (int i = 0; i < 20 && highlighted != path[step]; ++i) {
            const int before = highlighted;
            wxUIActionSimulator().Char(WXK_DOWN);
            WaitUntil([&] { return highlighted != before; }, 300);
        }
        reached = highlighted == path[step];
    }
    if (reached) {
        wxUIActionSimulator().Char(WXK_RETURN);
        WaitUntil([&] { return chosen; }, 2000);
    } else {
        // Closes the menu again, a level at a time.
        for (size_t step = 0; step <= path.size(); ++step)
            press(WXK_ESCAPE);
    }
    if (alive) {
        frame->Unbind(wxEVT_MENU_HIGHLIGHT, onHighlight);
        frame->Unbind(wxEVT_MENU, onChoice, id);
    }
    Settle(50);
    return chosen;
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

// Where a list box draws row, scrolled into view, on the screen; the list's
// own hit test finds it, as rows differ in height between themes.
inline wxPoint RowPoint(wxListBox* list, int row)
{
    list->EnsureVisible(row);
    Settle(30);
    const wxSize size = list->GetClientSize();
    const int x = size.GetWidth() / 3;
    int top = -1, bottom = -1;
    for (int y = 0; y < size.GetHeight(); ++y) {
        if (list->HitTest(wxPoint(x, y)) == row) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    return top < 0 ? wxDefaultPosition : list->ClientToScreen(wxPoint(x, (top + bottom) / 2));
}

// Clicks a row of a list box, twice for a double click; false when the row
// is not drawn.
inline bool ClickRow(wxListBox* list, int row, bool twice = false)
{
    const wxPoint at = RowPoint(list, row);
    if (at == wxDefaultPosition)
        return false;
    MoveTo(at);
    wxUIActionSimulator simulator;
    if (twice)
        simulator.MouseDblClick();
    else
        simulator.MouseClick();
    Settle(80);
    return true;
}

// Types text (ASCII) at the end of a box's text, a key at a time: every key
// is one change.
inline void TypeAtEnd(wxTextCtrl* box, const char* text)
{
    Click(box);
    wxUIActionSimulator simulator;
    simulator.Char(WXK_END);
    simulator.Text(text);
    Settle(50);
}

// Pastes text over the whole of a box's text with Ctrl+V: into an empty box
// as one change. The text is put on the clipboard first, so it may hold
// letters that no key of the simulator's keyboard gives. Waits until the box
// has changed.
inline bool PasteOver(wxTextCtrl* box, const wxString& text)
{
    if (!wxTheClipboard->Open())
        return false;
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
    Click(box);
    const wxString before = box->GetValue();
    wxUIActionSimulator simulator;
    simulator.Char('a', wxMOD_CONTROL);
    simulator.Char('v', wxMOD_CONTROL);
    return WaitUntil([&] { return box->GetValue() != before; }, 2000);
}

// The text on the clipboard, as another program would paste it.
inline wxString ClipboardText()
{
    wxString text;
    if (wxTheClipboard->Open()) {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data))
            text = data.GetText();
        wxTheClipboard->Close();
    }
    return text;
}

// Types a number into a spin control and confirms it with Return.
inline void EnterNumber(wxSpinCtrl* spin, int value)
{
    const wxRect rect = spin->GetScreenRect();
    // The left part of a GTK spin control is its text; the buttons are on the right.
    ClickAt(wxPoint(rect.x + rect.width / 5, rect.y + rect.height / 2));
    wxUIActionSimulator simulator;
    simulator.Char('a', wxMOD_CONTROL);
    simulator.Text(std::to_string(value).c_str());
    simulator.Char(WXK_RETURN);
    Settle(50);
}

} // namespace SimulatedInput
