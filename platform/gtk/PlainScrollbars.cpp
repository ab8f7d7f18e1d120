#include "platform/PlainScrollbars.h"

#include <wx/window.h>

#include <gtk/gtk.h>

void UsePlainScrollbars(wxWindow* window)
{
    // A window with scrollbars is a GtkScrolledWindow holding the window's own area.
    GtkWidget* widget = window != nullptr ? window->GetHandle() : nullptr;
    if (widget != nullptr && GTK_IS_SCROLLED_WINDOW(widget))
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
}
