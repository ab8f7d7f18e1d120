#include "platform/x11/X11DisplayLossWatch.h"

#include <unistd.h>

// Xlib last: its macros clash with the toolkit's names.
#include <X11/Xlib.h>

namespace {

X11DisplayLossWatch* g_watch = nullptr;
std::function<void()>* g_lost = nullptr;
XIOErrorHandler g_oldHandler = nullptr;

// Xlib ends the program when this returns, GTK's own handler at once: the
// course is saved first, since saving needs no display.
int OnDisplayLost(Display*)
{
    if (g_lost && *g_lost) {
        std::function<void()> lost = *g_lost;
        g_lost = nullptr; // once, even if the save meets another error
        lost();
    }
    _exit(1);
}

} // namespace

X11DisplayLossWatch::X11DisplayLossWatch(std::function<void()> lost) : m_lost(std::move(lost))
{
    g_watch = this;
    g_lost = &m_lost;
    g_oldHandler = XSetIOErrorHandler(OnDisplayLost);
}

X11DisplayLossWatch::~X11DisplayLossWatch()
{
    if (g_watch != this)
        return;
    XSetIOErrorHandler(g_oldHandler);
    g_lost = nullptr;
    g_watch = nullptr;
}
