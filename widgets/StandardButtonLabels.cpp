#include "widgets/StandardButtonLabels.h"

#include <wx/button.h>
#include <wx/stockitem.h>

namespace {

void Relabel(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel())
            continue;
        auto* button = dynamic_cast<wxButton*>(child);
        const wxWindowID id = child->GetId();
        // A button with a text of its own keeps it; one that shows the stock
        // text is a GTK stock button. SetLabel would make it one again, the
        // markup sets the text GTK shows.
        if (button != nullptr && wxIsStockID(id) && wxIsStockLabel(id, button->GetLabel())) {
            // Stock labels hold no markup, only the mnemonic's "&".
            button->SetLabelMarkup(wxGetStockLabel(id));
            button->InvalidateBestSize();
        }
        Relabel(child);
    }
}

} // namespace

void LabelStandardButtons(wxWindow* window)
{
    Relabel(window);
}
