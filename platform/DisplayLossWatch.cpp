/*
 * Picks the watch from the environment alone, without trying to connect.
 */
#include "platform/DisplayLossWatch.h"

#include "platform/null/NullDisplayLossWatch.h"
#include "platform/x11/X11DisplayLossWatch.h"

#include <cstdlib>

std::unique_ptr<DisplayLossWatch> DisplayLossWatch::Start(std::function<void()> lost)
{
    // Xlib connects only to the display this names.
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as unset; lost is then dropped uncalled.
    if (display && *display)
        return std::make_unique<X11DisplayLossWatch>(std::move(lost));
    return std::make_unique<NullDisplayLossWatch>();
}
