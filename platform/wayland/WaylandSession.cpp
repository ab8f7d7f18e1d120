#include "platform/WaylandSession.h"

#include <cstdlib>
#include <cstring>

bool WaylandSession::IsActive()
{
    // The session manager names the session's type; a Wayland display in the
    // environment says the same where it does not.
    const char* type = std::getenv("XDG_SESSION_TYPE");
    if (type && *type)
        return std::strcmp(type, "wayland") == 0;
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return display && *display;
}
