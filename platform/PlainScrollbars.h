#pragma once

class wxWindow;

// Gives a scrolled window plain scrollbars instead of GTK's overlay ones
// (gtk/; the toolkit has no call for it). Overlay scrollbars fade in and out
// on every pointer move over the window, and each frame of the fade repaints
// the page beneath them: tens of milliseconds of CPU a move. Plain scrollbars
// are drawn once, and they show the learner that the page goes on.
void UsePlainScrollbars(wxWindow* window);
