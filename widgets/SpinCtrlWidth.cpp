/*
 * Sets a spin control's initial and minimum width, leaving its height to the toolkit.
 */
#include "widgets/SpinCtrlWidth.h"

#include <wx/spinctrl.h>

#include <algorithm>

void FitSpinCtrlWidth(wxSpinCtrl* spin, int width)
{
    spin->SetInitialSize(wxSize(std::max(width, spin->GetBestSize().GetWidth()), -1));
}
