#pragma once

#include <wx/event.h>

// Sent to the registering window, with the registration's identifier, when
// the key is pressed anywhere on the desktop.
wxDECLARE_EVENT(TARMELO_EVT_HOTKEY, wxCommandEvent);

// A system-wide key combination held for one window. The toolkit has no
// global hot keys here, so this is the program's own.
class GlobalHotKey
{
public:
    GlobalHotKey() = default;
    ~GlobalHotKey();
    GlobalHotKey(const GlobalHotKey&) = delete;
    GlobalHotKey& operator=(const GlobalHotKey&) = delete;

    // Grabs virtualKey (0x70 to 0x7B for F1 to F12) with the toolkit's
    // modifier flags for target; false when the key cannot be had.
    bool Register(wxEvtHandler* target, int id, int modifiers, int virtualKey);
    // Gives the key up; harmless when none is held.
    void Unregister();
    bool IsRegistered() const { return m_target != nullptr; }

private:
    wxEvtHandler* m_target = nullptr;
    int m_id = 0;
};
