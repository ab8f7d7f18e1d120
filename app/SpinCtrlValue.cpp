/*
 * Trims and parses the control's text, then clamps it as a long, before the cast to int could
 * overflow.
 */
#include "app/SpinCtrlValue.h"

#include <wx/spinctrl.h>

#include <algorithm>

int ReadSpinCtrl(const wxSpinCtrl* spin)
{
    wxString text = spin->GetTextValue();
    text.Trim(true).Trim(false);
    long value = 0;
    if (!text.ToLong(&value))
        return spin->GetMin();
    return static_cast<int>(std::clamp<long>(value, spin->GetMin(), spin->GetMax()));
}
