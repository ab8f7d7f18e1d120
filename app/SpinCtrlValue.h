#pragma once

class wxSpinCtrl;

// The number typed into a spin control, read from its text: GTK takes typed
// text into the value only when the focus leaves. A text that is not a number
// counts as the lowest value; a value outside the range as the nearer end.
int ReadSpinCtrl(const wxSpinCtrl* spin);
