/*
 * Wraps text using pixel widths measured on the window.
 */
#include "widgets/WrapTextToWidth.h"

#include "data/WrapText.h"

#include <wx/dcclient.h>
#include <wx/window.h>

void WrapTextToWidth(wxString& text, wxWindow* window)
{
    wxClientDC dc(window);
    dc.SetFont(window->GetFont());
    // The lambda holds dc by reference, so it is valid only during this call.
    WrapText(text, window->GetSize().GetWidth(),
             [&dc](const wxString& line) { return dc.GetTextExtent(line).GetWidth(); });
}
