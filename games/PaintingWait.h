#pragma once

#include <functional>

// Waits on the GUI thread while the screen keeps being repainted: a plain
// sleep shows nothing new on GTK, even after Refresh and Update. Only
// user-interface events run meanwhile; clicks and keys wait until it is over
// and are then handled in order.
void PaintingWait(int milliseconds);

// Puts hook in place of the waiting (an empty one restores it) and gives back
// the one it replaces; tests record the waits instead of sitting them out.
std::function<void(int)> ReplacePaintingWait(std::function<void(int)> hook);
