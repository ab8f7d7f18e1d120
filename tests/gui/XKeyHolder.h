#pragma once

#include <memory>

class X11Connection;

// Holds a function key on the X display from a connection of its own, as
// another program would (also with Caps Lock and Num Lock), for as long as
// the object lives.
class XKeyHolder
{
public:
    // index 0 to 11 for F1 to F12; modifiers as the toolkit's flags (Ctrl, Alt, Shift).
    XKeyHolder(int index, int modifiers);
    ~XKeyHolder();
    XKeyHolder(const XKeyHolder&) = delete;
    XKeyHolder& operator=(const XKeyHolder&) = delete;

    // Whether an X server answered; on a Wayland session none may.
    bool Connected() const { return m_connection != nullptr; }
    // Whether the grab succeeded.
    bool Holds() const { return m_holds; }

private:
    std::unique_ptr<X11Connection> m_connection;
    bool m_holds = false;
};
