#pragma once

// Holds a function key on the X display from a connection of its own, as
// another program would, for as long as the object lives.
class XKeyHolder
{
public:
    // index 0 to 11 for F1 to F12; modifiers as the toolkit's flags (Ctrl, Alt, Shift).
    XKeyHolder(int index, int modifiers);
    ~XKeyHolder();
    XKeyHolder(const XKeyHolder&) = delete;
    XKeyHolder& operator=(const XKeyHolder&) = delete;

    // Whether the grab succeeded.
    bool Holds() const { return m_holds; }

private:
    void* m_display = nullptr;
    unsigned m_keycode = 0;
    unsigned m_mask = 0;
    bool m_holds = false;
};
