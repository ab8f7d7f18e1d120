/*
 * Reads the screen and grabs a function key over an Xlib connection separate from the toolkit's.
 * Open makes the connection; the destructor gives back the grab and closes it. Requests the server
 * may refuse go through WithoutXErrors, which turns the server's errors into a bool. Capture
 * passes the picture it reads to Convert, which splits each pixel by the image's colour masks. A
 * successful grab leaves its key and modifier masks in Impl, where UngrabKey finds them, and
 * TakeKeyPresses counts the presses that arrive.
 */
#include "platform/x11/X11Connection.h"

#include <wx/image.h>

#include <cstdint>
#include <cstring>
#include <vector>

// Xlib last: its macros (None, Status, Bool, True) clash with the toolkit's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

// GTK installs an Xlib error handler that ignores errors on connections it did
// not open: a refused grab or a failed read would pass unseen. Requests that
// can fail are run with a handler of our own that counts them.
int g_trappedErrors = 0;

int CountError(Display*, XErrorEvent*)
{
    ++g_trappedErrors;
    return 0;
}

template <typename Request>
bool WithoutXErrors(Display* display, Request request)
{
    // Errors of earlier requests come in here, under the old handler, and are not counted against
    // this request.
    XSync(display, False);
    g_trappedErrors = 0;
    const XErrorHandler previous = XSetErrorHandler(CountError);
    request();
    // Xlib buffers requests and their errors come back later: without this round trip the count
    // would be read too early and the errors would go to the previous handler.
    XSync(display, False);
    XSetErrorHandler(previous);
    return g_trappedErrors == 0;
}

// The modifier bits the key with keysym sets, 0 when it sets none.
unsigned ModifierMask(Display* display, KeySym keysym)
{
    const KeyCode code = XKeysymToKeycode(display, keysym);
    XModifierKeymap* map = code != 0 ? XGetModifierMapping(display) : nullptr;
    if (!map)
        return 0;
    unsigned mask = 0;
    // The map has eight rows of max_keypermod key codes, from Shift (0) to Mod5 (7): a key found
    // in row 4 gives 1 << 4 = 16, which is Mod2Mask.
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int k = 0; k < map->max_keypermod; ++k) {
            if (map->modifiermap[modifier * map->max_keypermod + k] == code)
                mask |= 1u << modifier;
        }
    }
    XFreeModifiermap(map);
    return mask;
}

// One colour channel of a pixel through its mask, scaled to 0..255.
struct Channel
{
    // Counts the zeros below the mask, then its run of ones: 0xF800 gives shift 11 and bits 5. A
    // mask of 0 leaves both at 0, and Of then returns 0.
    explicit Channel(unsigned long channelMask) : mask(channelMask)
    {
        while (channelMask && !(channelMask & 1)) {
            channelMask >>= 1;
            ++shift;
        }
        while (channelMask & 1) {
            channelMask >>= 1;
            ++bits;
        }
    }
    unsigned char Of(unsigned long pixel) const
    {
        if (bits == 0)
            return 0;
        const unsigned long value = (pixel & mask) >> shift;
        // Wide channels keep their top eight bits: with 10 bits, 1023 >> 2 = 255.
        if (bits >= 8)
            return static_cast<unsigned char>(value >> (bits - 8));
        // Narrow channels are stretched so that their largest value gives 255: with 5 bits, 31
        // becomes 255 and 16 becomes 4080 / 31 = 131.
        return static_cast<unsigned char>(value * 255 / ((1ul << bits) - 1));
    }

    unsigned long mask;
    int shift = 0;
    int bits = 0;
};

bool HostIsLittleEndian()
{
    const uint16_t probe = 1;
    unsigned char first = 0;
    std::memcpy(&first, &probe, 1);
    return first == 1;
}

void Convert(XImage* x, wxImage& image)
{
    const Channel red(x->red_mask), green(x->green_mask), blue(x->blue_mask);
    unsigned char* out = image.GetData();
    // The usual 32-bit screen is read directly; anything else pixel by pixel.
    const bool direct = x->bits_per_pixel == 32 && (x->byte_order == LSBFirst) == HostIsLittleEndian();
    for (int y = 0; y < x->height; ++y) {
        // Rows may be padded at the end, so the step is bytes_per_line, not the width times the
        // pixel size.
        const char* row = x->data + static_cast<ptrdiff_t>(y) * x->bytes_per_line;
        for (int i = 0; i < x->width; ++i) {
            unsigned long pixel;
            if (direct) {
                uint32_t value;
                std::memcpy(&value, row + static_cast<ptrdiff_t>(i) * 4, 4);
                pixel = value;
            } else {
                pixel = XGetPixel(x, i, y);
            }
            *out++ = red.Of(pixel);
            *out++ = green.Of(pixel);
            *out++ = blue.Of(pixel);
        }
    }
}

} // namespace

struct X11Connection::Impl
{
    Display* display = nullptr;
    KeyCode grabbedKey = 0;
    std::vector<unsigned> grabbedMasks;
};

std::unique_ptr<X11Connection> X11Connection::Open()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->display = display;
    return std::unique_ptr<X11Connection>(new X11Connection(std::move(impl)));
}

X11Connection::X11Connection(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

X11Connection::~X11Connection()
{
    // Needs the connection still open.
    UngrabKey();
    XCloseDisplay(m_impl->display);
}

int X11Connection::Descriptor() const
{
    return ConnectionNumber(m_impl->display);
}

wxSize X11Connection::ScreenSize() const
{
    Display* display = m_impl->display;
    const int screen = DefaultScreen(display);
    return wxSize(DisplayWidth(display, screen), DisplayHeight(display, screen));
}

bool X11Connection::Capture(const wxRect& area, wxImage& image)
{
    Display* display = m_impl->display;
    const wxSize screenSize = ScreenSize();
    // XGetImage fails for an area reaching beyond the root window, so only the part on the screen
    // is read. The image gets the clipped size: an area 100 wide at x = -10 gives 90 columns.
    const wxRect clipped = area.Intersect(wxRect(0, 0, screenSize.x, screenSize.y));
    if (clipped.width <= 0 || clipped.height <= 0)
        return false;

    XImage* x = nullptr;
    const bool read = WithoutXErrors(display, [&] {
        x = XGetImage(display, DefaultRootWindow(display), clipped.x, clipped.y, clipped.width, clipped.height,
                      AllPlanes, ZPixmap);
    });
    bool ok = false;
    if (read && x && x->width == clipped.width && x->height == clipped.height) {
        // Not cleared first, since Convert writes every byte.
        image.Create(clipped.width, clipped.height, false);
        if (image.IsOk()) {
            Convert(x, image);
            ok = true;
        }
    }
    if (x)
        XDestroyImage(x);
    return ok;
}

bool X11Connection::GrabFunctionKey(int index, int modifiers)
{
    // The old grab goes first, so a call that fails below leaves no key grabbed.
    UngrabKey();
    Display* display = m_impl->display;
    if (index < 0 || index > 11)
        return false;
    // The keysyms of F1 to F12 follow one another: index 0 is F1, 11 is F12.
    const KeyCode key = XKeysymToKeycode(display, XK_F1 + index);
    if (key == 0)
        return false;

    unsigned base = 0;
    if (modifiers & wxMOD_ALT)
        base |= Mod1Mask;
    if (modifiers & wxMOD_CONTROL)
        base |= ControlMask;
    if (modifiers & wxMOD_SHIFT)
        base |= ShiftMask;
    if (modifiers & wxMOD_META)
        base |= Mod4Mask;
    // The key must work whether Caps Lock or Num Lock is on or not.
    unsigned numLock = ModifierMask(display, XK_Num_Lock);
    // Mod2 is where Num Lock usually sits. It also stands in when the mask found overlaps the
    // wanted modifiers or Caps Lock, as the combinations below would then repeat.
    if (numLock == 0 || (numLock & (base | LockMask)))
        numLock = Mod2Mask;
    std::vector<unsigned> masks;
    // A grab fits one exact modifier state, so each state of the two locks needs its own: Ctrl (4)
    // with Num Lock on Mod2 (16) gives 4, 6, 20 and 22.
    for (unsigned extra : {0u, unsigned(LockMask), numLock, unsigned(LockMask) | numLock})
        masks.push_back(base | extra);

    const Window root = DefaultRootWindow(display);
    const bool grabbed = WithoutXErrors(display, [&] {
        for (unsigned mask : masks)
            XGrabKey(display, key, mask, root, False, GrabModeAsync, GrabModeAsync);
    });
    if (!grabbed) {
        // Gives back the combinations that were had; the others stay with their holder.
        WithoutXErrors(display, [&] {
            for (unsigned mask : masks)
                XUngrabKey(display, key, mask, root);
        });
        return false;
    }
    m_impl->grabbedKey = key;
    m_impl->grabbedMasks = masks;
    return true;
}

void X11Connection::UngrabKey()
{
    Display* display = m_impl->display;
    // A key code of 0 marks that nothing is grabbed, so this may be called at any time while the
    // connection is open.
    if (m_impl->grabbedKey == 0)
        return;
    WithoutXErrors(display, [&] {
        for (unsigned mask : m_impl->grabbedMasks)
            XUngrabKey(display, m_impl->grabbedKey, mask, DefaultRootWindow(display));
    });
    m_impl->grabbedKey = 0;
    m_impl->grabbedMasks.clear();
}

int X11Connection::TakeKeyPresses()
{
    Display* display = m_impl->display;
    int presses = 0;
    // XNextEvent blocks on an empty queue, so XPending is asked before each one. Events other than
    // key presses are taken out and dropped.
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == KeyPress)
            ++presses;
    }
    return presses;
}
