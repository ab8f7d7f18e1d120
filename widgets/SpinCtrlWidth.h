#pragma once

class wxSpinCtrl;

// Gives a spin control the wider of width and the toolkit's best width: GTK's
// spin buttons need more room than the layouts ask for, and a squeezed one is
// clipped and complains.
void FitSpinCtrlWidth(wxSpinCtrl* spin, int width);
