#pragma once

// Whether a modal window is on screen: a dialog's loop or a message box's,
// from which nothing may close the window that owns it.
bool IsModalWindowShown();
