#pragma once

// Whether the desktop is a Wayland session. There the program's own X
// connection reaches only the compatibility server: its root window shows no
// Wayland window and its key grabs see no key typed into one.
class WaylandSession
{
public:
    static bool IsActive();
};
