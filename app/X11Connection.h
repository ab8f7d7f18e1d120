#pragma once

#include <wx/gdicmn.h>

#include <memory>

class wxImage;

// A connection of the program's own to the X server, for what the toolkit
// cannot do here: global key grabs and reading the screen. Xlib stays inside
// the .cpp file (its macros clash with the toolkit's names).
class X11Connection
{
public:
    // Connects to the display the environment names.
    X11Connection();
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    // False when there is no X display.
    bool IsOk() const;
    // The connection's file descriptor, for the event loop to watch.
    int Descriptor() const;

    wxSize ScreenSize() const;
    // Copies area, clipped to the screen, into image; false when nothing is
    // left of the area or the server did not deliver it.
    bool Capture(const wxRect& area, wxImage& image);

    // Grabs the function key F1 + index with the toolkit's modifier flags
    // (Meta is the Super key), with and without Caps Lock and Num Lock, on the
    // root window; false when the server refuses (another client holds it).
    bool GrabFunctionKey(int index, int modifiers);
    void UngrabKey();
    // Reads every event waiting and returns the number of key presses.
    int TakeKeyPresses();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
