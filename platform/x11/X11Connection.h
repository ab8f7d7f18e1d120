#pragma once

#include "platform/DisplayConnection.h"

#include <memory>

// The X server through Xlib. Xlib stays inside the .cpp file: its macros
// (None, Status, Bool, True) clash with the toolkit's names.
class X11Connection : public DisplayConnection
{
public:
    // Connects to the display the environment names; null when none answers.
    static std::unique_ptr<X11Connection> Open();
    ~X11Connection() override;
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    wxSize ScreenSize() const override;
    bool Capture(const wxRect& area, wxImage& image) override;
    // Also with Caps Lock and Num Lock on, on the root window.
    bool GrabFunctionKey(int index, int modifiers) override;
    void UngrabKey() override;
    int Descriptor() const override;
    int TakeKeyPresses() override;

private:
    struct Impl;
    explicit X11Connection(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> m_impl;
};
