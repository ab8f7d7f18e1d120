/*
 * Searches the tree of children below a window for the control that an Alt+letter names, and sends
 * a button its click event. Matching controls of other kinds count too, so a letter shared by a
 * label and a button yields no button.
 */
#include "widgets/MnemonicButton.h"

#include <wx/button.h>
#include <wx/control.h>
#include <wx/event.h>

namespace {

// The controls shown within window whose mnemonic is letter, upper-cased;
// stops counting at two.
void FindMnemonic(wxWindow* window, wxChar letter, wxControl*& found, int& count)
{
    for (wxWindow* child : window->GetChildren()) {
        if (count > 1)
            return;
        // Skipping a child skips everything inside it, so the mnemonics of a dialog owned by the
        // window do not count.
        if (!child->IsShownOnScreen() || child->IsTopLevel())
            continue;
        if (auto* control = dynamic_cast<wxControl*>(child)) {
            // The index is into the label without its markers.
            wxString label;
            const int at = wxControl::FindAccelIndex(control->GetLabel(), &label);
            if (at >= 0 && static_cast<size_t>(at) < label.length() &&
                static_cast<wxChar>(wxToupper(label[static_cast<size_t>(at)])) == letter) {
                found = control;
                ++count;
            }
        }
        FindMnemonic(child, letter, found, count);
    }
}

} // namespace

wxButton* MnemonicButton(wxWindow* window, const wxKeyEvent& event)
{
    if (!window || event.GetModifiers() != wxMOD_ALT)
        return nullptr;
    const wxChar key = event.GetUnicodeKey();
    // Keys that give no character, the space and control characters such as Tab end here.
    if (key == WXK_NONE || key <= ' ')
        return nullptr;
    wxControl* found = nullptr;
    int count = 0;
    FindMnemonic(window, static_cast<wxChar>(wxToupper(key)), found, count);
    // A single match that is not a button, or is disabled, gives null as well.
    auto* button = count == 1 ? dynamic_cast<wxButton*>(found) : nullptr;
    return button && button->IsEnabled() ? button : nullptr;
}

void ClickButton(wxButton* button)
{
    // Handlers find the button as the event's source, and a click it does not handle itself
    // travels up to its parents.
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}
