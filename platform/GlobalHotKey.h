#pragma once

#include <wx/event.h>

#include <memory>

class DisplayConnection;
class wxEventLoopSource;

// Sent to the registering window, with the registration's identifier, when
// the key is pressed anywhere on the desktop.
wxDECLARE_EVENT(TARMELO_EVT_HOTKEY, wxCommandEvent);

// A system-wide key combination held for one window. The toolkit has no
// global hot keys on GTK, so this is the program's own: a grab through a
// display connection of its own, watched by the event loop.
class GlobalHotKey
{
public:
    GlobalHotKey();
    ~GlobalHotKey();
    GlobalHotKey(const GlobalHotKey&) = delete;
    GlobalHotKey& operator=(const GlobalHotKey&) = delete;

    // Grabs virtualKey (0x70 to 0x7B for F1 to F12) with the toolkit's
    // modifier flags for target; false when the key cannot be had (another
    // program holds it, or there is no X display).
    bool Register(wxEvtHandler* target, int id, int modifiers, int virtualKey);
    // Gives the key up; harmless when none is held.
    void Unregister();
    bool IsRegistered() const { return m_connection != nullptr; }

private:
    class Watch;

    std::unique_ptr<DisplayConnection> m_connection;
    std::unique_ptr<Watch> m_watch;
    wxEventLoopSource* m_source = nullptr;
};
