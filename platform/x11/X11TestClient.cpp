/*
 * Finds windows on an X display by title or process, tells where they are and whose they are, and
 * acts on them as a user or a window manager would: moves the pointer, turns the wheel, asks a
 * window to close. Lookups by title go through FindTopWindow, which searches down from the root;
 * ProcessOnTop starts from a point instead and lets OwnerOf name the process. Both read window
 * properties through CardinalProperty. Requests that act on the display are followed by XSync, so
 * the server has handled them before the method returns.
 */
#include "platform/x11/X11TestClient.h"

#include <functional>

// Xlib last: its macros (None, Status, Bool, True) clash with the toolkit's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

// One 32-bit item of the property name on window, as an unsigned long.
bool CardinalProperty(Display* display, Window window, const char* name, Atom kind, unsigned long& item)
{
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    // A property that is missing or of another type still gives Success, but with no items; the
    // check for exactly one item turns that into false.
    const bool read = XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1, False, kind, &type,
                                         &format, &items, &after, &value) == Success &&
                      value && items == 1 && format == 32;
    // Xlib returns items of format 32 as longs, eight bytes each on 64-bit Linux, hence the cast
    // to unsigned long.
    if (read)
        item = *reinterpret_cast<unsigned long*>(value);
    if (value)
        XFree(value);
    return read;
}

// Whether window is titled title, or, with pid not 0, belongs to that process.
bool WindowMatches(Display* display, Window window, const std::string& title, pid_t pid)
{
    // With a pid the title is not looked at, and a window without the process property does not
    // match.
    if (pid != 0) {
        unsigned long owner = 0;
        return CardinalProperty(display, window, "_NET_WM_PID", XA_CARDINAL, owner) &&
               static_cast<pid_t>(owner) == pid;
    }
    char* name = nullptr;
    bool matches = false;
    if (XFetchName(display, window, &name) && name) {
        matches = title == name;
        XFree(name);
    }
    return matches;
}

// The first viewable top-level window that matches, or 0. A window manager
// puts each one into a frame of its own, a child of the root.
Window FindTopWindow(Display* display, const std::string& title, pid_t pid)
{
    // Depth first, from the root's children (depth 0) to two levels below them. A window that is
    // not viewable is skipped together with all it holds.
    std::function<Window(Window, int)> search = [&](Window parentWindow, int depth) -> Window {
        Window rootReturn = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, parentWindow, &rootReturn, &parent, &children, &count))
            return 0;
        Window found = 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
                continue;
            if (WindowMatches(display, children[i], title, pid))
                found = children[i];
            else if (depth < 2)
                found = search(children[i], depth + 1);
        }
        if (children)
            XFree(children);
        return found;
    };
    return search(DefaultRootWindow(display), 0);
}

// The process that window, or a window inside it down to depth levels
// (a window manager's frame holds the program's own), belongs to; 0 for none.
pid_t OwnerOf(Display* display, Window window, int depth)
{
    unsigned long owner = 0;
    if (CardinalProperty(display, window, "_NET_WM_PID", XA_CARDINAL, owner))
        return static_cast<pid_t>(owner);
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // At depth 0 the window's own property has still been read above; only the way further down
    // ends here.
    if (depth == 0 || !XQueryTree(display, window, &rootReturn, &parent, &children, &count))
        return 0;
    pid_t found = 0;
    for (unsigned i = 0; i < count && !found; ++i)
        found = OwnerOf(display, children[i], depth - 1);
    if (children)
        XFree(children);
    return found;
}

} // namespace

struct X11TestClient::Impl
{
    Display* display = nullptr;
};

std::unique_ptr<X11TestClient> X11TestClient::Open(const std::string& display)
{
    // Given null, Xlib takes the display from the DISPLAY variable.
    Display* connection = XOpenDisplay(display.empty() ? nullptr : display.c_str());
    if (!connection)
        return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->display = connection;
    return std::unique_ptr<X11TestClient>(new X11TestClient(std::move(impl)));
}

X11TestClient::X11TestClient(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

X11TestClient::~X11TestClient()
{
    XCloseDisplay(m_impl->display);
}

bool X11TestClient::WindowCentre(const std::string& title, wxPoint& centre, pid_t pid) const
{
    Display* display = m_impl->display;
    const Window window = FindTopWindow(display, title, pid);
    XWindowAttributes attributes;
    if (!window || !XGetWindowAttributes(display, window, &attributes))
        return false;
    Window child = 0;
    // Turns the middle from the window's own coordinates into the root's: a 400 by 300 window with
    // its corner at (100, 50) gives (300, 200).
    return XTranslateCoordinates(display, window, DefaultRootWindow(display), attributes.width / 2,
                                 attributes.height / 2, &centre.x, &centre.y, &child);
}

bool X11TestClient::MovePointer(const wxPoint& point)
{
    Display* display = m_impl->display;
    // With no source window the move is unconditional, and with the root as destination the point
    // counts from the screen's corner.
    XWarpPointer(display, 0, DefaultRootWindow(display), 0, 0, 0, 0, point.x, point.y);
    XSync(display, False);
    return true;
}

bool X11TestClient::FramePlace(const std::string& title, wxPoint& corner, wxSize& size) const
{
    Display* display = m_impl->display;
    const Window window = FindTopWindow(display, title, 0);
    XWindowAttributes attributes;
    if (!window || !XGetWindowAttributes(display, window, &attributes))
        return false;
    // The size is that of the titled window itself, taken before attributes is filled again for
    // the outermost one; only the corner is the frame's.
    size = wxSize(attributes.width, attributes.height);
    Window outermost = window;
    // Climbs until the parent is the root, however many windows the manager has put around this
    // one. Without a frame the first round ends it and outermost stays the window itself.
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, outermost, &root, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        if (parent == root)
            break;
        outermost = parent;
    }
    if (!XGetWindowAttributes(display, outermost, &attributes))
        return false;
    // The outermost window is a child of the root, so its position is already one on the screen.
    corner = wxPoint(attributes.x, attributes.y);
    return true;
}

pid_t X11TestClient::ProcessOnTop(const wxPoint& point) const
{
    Display* display = m_impl->display;
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &rootReturn, &parent, &children, &count))
        return 0;
    // The root's children come in their stacking order, the lowest first.
    pid_t found = 0;
    // Counts down from the topmost child, so the first viewable one holding the point is the one
    // seen there. The search ends with it even when it names no process, since it covers those
    // below.
    for (unsigned i = count; i-- > 0;) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        // The right and bottom edges are outside: a window 100 wide at x = 10 holds 10 to 109.
        if (point.x < attributes.x || point.y < attributes.y || point.x >= attributes.x + attributes.width ||
            point.y >= attributes.y + attributes.height)
            continue;
        found = OwnerOf(display, children[i], 2);
        break;
    }
    if (children)
        XFree(children);
    return found;
}

bool X11TestClient::ManagerRuns() const
{
    unsigned long window = 0;
    // Only the property's presence on the root counts; the window it names is not used.
    return CardinalProperty(m_impl->display, DefaultRootWindow(m_impl->display), "_NET_SUPPORTING_WM_CHECK",
                            XA_WINDOW, window);
}

bool X11TestClient::SendCloseRequest(const std::string& title)
{
    Display* display = m_impl->display;
    const Window window = FindTopWindow(display, title, 0);
    if (!window)
        return false;
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // The message a window manager sends for its close button: the program gets a close event and
    // may still ask or refuse, where killing its connection would leave it no choice.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the message goes to the client that created the window. The result
    // tells that it was sent, not that the window closed.
    const bool sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
    XSync(display, False);
    return sent;
}

bool X11TestClient::TurnWheel(bool up)
{
    Display* display = m_impl->display;
    int unused = 0;
    if (!XTestQueryExtension(display, &unused, &unused, &unused, &unused))
        return false;
    // X reports the wheel as button 4 for up and 5 for down, and one press with its release is one
    // notch. It lands where the pointer is, so MovePointer has to come first.
    const unsigned button = up ? 4 : 5;
    const bool sent = XTestFakeButtonEvent(display, button, True, CurrentTime) &&
                      XTestFakeButtonEvent(display, button, False, CurrentTime);
    XSync(display, False);
    return sent;
}
