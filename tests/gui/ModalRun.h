#pragma once

#include "tests/gui/UnexpectedDialogHook.h"

#include <wx/dialog.h>

#include <functional>

// What RunModal returns when the actions left the dialog open.
const int kLeftOpen = -2;

// Shows dialog modally for real and, from inside its modal loop, runs
// actions (clicks, typing); a dialog they leave open is closed afterwards.
inline int RunModal(wxDialog& dialog, std::function<void()> actions)
{
    dialog.CallAfter([&dialog, actions] {
        actions();
        if (dialog.IsModal())
            dialog.EndModal(kLeftOpen);
    });
    ExpectRealDialog expected;
    return dialog.ShowModal();
}
