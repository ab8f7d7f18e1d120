#pragma once

// A font size read from the settings, kept where the toolkit can draw it: a
// damaged or hand-edited file may hold 0, a negative or a huge size.
int ClampFontSize(int size);
