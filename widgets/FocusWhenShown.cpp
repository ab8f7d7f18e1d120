#include "widgets/FocusWhenShown.h"

#include <wx/window.h>

void FocusWhenShown(wxWindow* window)
{
    // A call queued on the window goes with it if it is destroyed first.
    window->CallAfter([window] {
        if (window->IsShownOnScreen() && window->IsEnabled())
            window->SetFocus();
    });
}
