#pragma once

#include "tests/gui/SimulatedInput.h"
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
        // Clicks and keys reach the dialog only once it is on the screen
        // (under a window manager, once it has been placed).
        SimulatedInput::WaitUntil([&dialog] { return dialog.IsShownOnScreen(); });
        SimulatedInput::Settle(150);
        actions();
        if (dialog.IsModal())
            dialog.EndModal(kLeftOpen);
    });
    ExpectRealDialog expected;
    return dialog.ShowModal();
}
