#include "widgets/PlainScrollbars.h"

#include <wx/window.h>

#ifdef __WXGTK3__
#include <gtk/gtk.h>
#endif

void UsePlainScrollbars(wxWindow* window)
{
#ifdef __WXGTK3__
    // The toolkit has no call for it. A window with scrollbars is a
    // GtkScrolledWindow holding the window's own area.
    GtkWidget* widget = window != nullptr ? window->GetHandle() : nullptr;
    if (widget != nullptr && GTK_IS_SCROLLED_WINDOW(widget))
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
#else
    (void)window;
#endif
}
