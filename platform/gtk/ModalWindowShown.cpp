/*
 * Goes through GTK's list of the program's top-level windows until one is both modal and visible;
 * hidden dialogs don't count.
 */
#include "platform/ModalWindowShown.h"

#include <gtk/gtk.h>

bool IsModalWindowShown()
{
    GList* windows = gtk_window_list_toplevels();
    bool shown = false;
    for (GList* item = windows; item && !shown; item = item->next) {
        GtkWindow* window = GTK_WINDOW(item->data);
        shown = gtk_window_get_modal(window) && gtk_widget_get_visible(GTK_WIDGET(window));
    }
    g_list_free(windows);
    return shown;
}
