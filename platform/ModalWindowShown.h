#pragma once

// Whether a modal window is on screen: a dialog's loop or a message box's,
// from which nothing may close the window that owns it. Read from GTK's own
// list of windows (gtk/): the toolkit's message boxes run GTK's dialog loop,
// which the toolkit's list of modal dialogs does not see.
bool IsModalWindowShown();
