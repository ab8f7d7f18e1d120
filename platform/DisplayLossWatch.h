#pragma once

#include <functional>
#include <memory>

// Hears that the display has gone: losing the X display ends the program
// from inside Xlib (GDK's own handler at once), with no close event and no
// display left to show anything on. One lives at a time.
class DisplayLossWatch
{
public:
    // Xlib's watch where the environment names an X display; else one that
    // hears nothing, since no X connection can be lost. lost runs just before
    // the program ends.
    static std::unique_ptr<DisplayLossWatch> Start(std::function<void()> lost);
    // The display's loss has its old handling again.
    virtual ~DisplayLossWatch() = default;
};
