#include "tests/gui/XKeyHolder.h"

#include <wx/defs.h>

// Xlib last: its macros clash with the toolkit's names.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {
int g_errors = 0;
int CountError(Display*, XErrorEvent*)
{
    ++g_errors;
    return 0;
}
} // namespace

XKeyHolder::XKeyHolder(int index, int modifiers)
{
    Display* display = XOpenDisplay(nullptr);
    m_display = display;
    if (!display)
        return;
    m_keycode = XKeysymToKeycode(display, XK_F1 + index);
    if (modifiers & wxMOD_CONTROL)
        m_mask |= ControlMask;
    if (modifiers & wxMOD_ALT)
        m_mask |= Mod1Mask;
    if (modifiers & wxMOD_SHIFT)
        m_mask |= ShiftMask;
    XSync(display, False);
    g_errors = 0;
    XErrorHandler previous = XSetErrorHandler(CountError);
    XGrabKey(display, m_keycode, m_mask, DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync);
    XSync(display, False);
    XSetErrorHandler(previous);
    m_holds = g_errors == 0;
}

XKeyHolder::~XKeyHolder()
{
    auto* display = static_cast<Display*>(m_display);
    if (!display)
        return;
    if (m_holds)
        XUngrabKey(display, m_keycode, m_mask, DefaultRootWindow(display));
    XCloseDisplay(display);
}
