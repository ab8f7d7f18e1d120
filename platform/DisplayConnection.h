#pragma once

#include <wx/gdicmn.h>

#include <memory>

class wxImage;

// A connection of the program's own to the display server, for what the
// toolkit cannot do here: global key grabs (it has no global hot keys on GTK)
// and reading the screen (under GTK 3 its screen device context can give the
// first capture again and again).
class DisplayConnection
{
public:
    // The X server's connection when one answers; else one that grabs and
    // reads nothing, as on a Wayland session without XWayland.
    static std::unique_ptr<DisplayConnection> Open();
    virtual ~DisplayConnection() = default;

    virtual wxSize ScreenSize() const = 0;
    // Copies area, clipped to the screen, into image; false when nothing is
    // left of the area or the server did not deliver it.
    virtual bool Capture(const wxRect& area, wxImage& image) = 0;

    // Grabs the function key F1 + index with the toolkit's modifier flags
    // (Meta is the Super key) for the whole desktop; false when the server
    // refuses (another client holds it) or cannot grab at all.
    virtual bool GrabFunctionKey(int index, int modifiers) = 0;
    virtual void UngrabKey() = 0;
    // The descriptor the event loop watches for key presses; -1 for none.
    virtual int Descriptor() const = 0;
    // Reads every event waiting and returns the number of key presses.
    virtual int TakeKeyPresses() = 0;
};
