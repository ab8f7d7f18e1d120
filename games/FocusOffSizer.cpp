/*
 * Compares the focused window with the controls directly in the sizer, counting a focus inside
 * such a control too, and stops at the first hit.
 */
#include "games/FocusOffSizer.h"

#include <wx/sizer.h>
#include <wx/window.h>

void FocusOffSizer(wxSizer* sizer, wxWindow* window)
{
    wxWindow* const focus = wxWindow::FindFocus();
    if (focus == nullptr)
        return;
    for (wxSizerItem* item : sizer->GetChildren()) {
        wxWindow* control = item->GetWindow();
        if (control != nullptr && (control == focus || control->IsDescendant(focus))) {
            window->SetFocus();
            return;
        }
    }
}
