#pragma once

#include <wx/gdicmn.h>
#include <wx/window.h>

#include <gtk/gtk.h>

// Where a top-level window stands as the display server has it: the corner
// of the window manager's frame around it (its own corner without one), and
// its own size, the frame not counted. Empty before it is on screen.
inline wxRect PlaceOnScreen(wxWindow* window)
{
    GdkWindow* gdkWindow = gtk_widget_get_window(window->GetHandle());
    if (gdkWindow == nullptr)
        return wxRect();
    GdkRectangle frame;
    gdk_window_get_frame_extents(gdkWindow, &frame);
    return wxRect(frame.x, frame.y, gdk_window_get_width(gdkWindow), gdk_window_get_height(gdkWindow));
}
