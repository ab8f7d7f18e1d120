#include "platform/WindowFrame.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include <gtk/gtk.h>

namespace WindowFrame {

wxPoint Corner(const wxTopLevelWindow& window)
{
    GdkWindow* const gdkWindow = gtk_widget_get_window(window.GetHandle());
    if (!gdkWindow)
        return window.GetPosition(); // not on screen yet: where it was asked to go
    GdkRectangle frame;
    gdk_window_get_frame_extents(gdkWindow, &frame);
    return wxPoint(frame.x, frame.y);
}

wxSize OwnParts(const wxFrame& frame)
{
    int height = 0;
    // The height GTK asks for: the toolkit's own size of a menu bar is not
    // known before it is shown.
    if (const wxMenuBar* menuBar = frame.GetMenuBar(); menuBar && menuBar->IsShown()) {
        int natural = 0;
        gtk_widget_get_preferred_height(menuBar->GetHandle(), nullptr, &natural);
        height += natural;
    }
    if (const wxStatusBar* statusBar = frame.GetStatusBar(); statusBar && statusBar->IsShown())
        height += statusBar->GetSize().y;
    return wxSize(0, height);
}

} // namespace WindowFrame
