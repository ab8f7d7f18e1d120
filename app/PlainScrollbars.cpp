#include "app/PlainScrollbars.h"

#include <wx/window.h>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

void UsePlainScrollbars(wxWindow* window)
{
#ifdef __WXGTK__
    // GTK is loaded by the toolkit; its development headers are not needed.
    using TypeGetter = unsigned long (*)();
    using TypeCheck = int (*)(void* instance, unsigned long type);
    using OverlaySetter = void (*)(void* scrolledWindow, int overlay);
    static const auto scrolledType =
        reinterpret_cast<TypeGetter>(dlsym(RTLD_DEFAULT, "gtk_scrolled_window_get_type"));
    static const auto isA = reinterpret_cast<TypeCheck>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
    static const auto setOverlay =
        reinterpret_cast<OverlaySetter>(dlsym(RTLD_DEFAULT, "gtk_scrolled_window_set_overlay_scrolling"));
    if (window == nullptr || scrolledType == nullptr || isA == nullptr || setOverlay == nullptr)
        return;
    // A window with scrollbars is a GtkScrolledWindow holding the window's own area.
    void* widget = window->GetHandle();
    if (widget != nullptr && isA(widget, scrolledType()))
        setOverlay(widget, 0);
#else
    (void)window;
#endif
}
