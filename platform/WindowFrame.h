#pragma once

#include <wx/gdicmn.h>

class wxFrame;
class wxTopLevelWindow;

// A top-level window's place as GDK knows it (gtk/). Under a window manager
// the toolkit's own position turns into the client area's corner after some
// dialogs, and its sizes count the manager's frame once it has seen one.
namespace WindowFrame {

// The top left corner of the manager's frame around the window (the
// window's own where there is none): the point a move puts there.
wxPoint Corner(const wxTopLevelWindow& window);

// The frame's menu bar and status bar: the window's own size beyond its
// client area, the manager's frame not counted.
wxSize OwnParts(const wxFrame& frame);

} // namespace WindowFrame
