#include "app/TabStripWidth.h"

#include <wx/aui/auibook.h>
#include <wx/dc.h>

#include <algorithm>

int TabStripWidth(wxAuiNotebook* notebook, wxDC& dc)
{
    wxAuiTabArt* art = notebook->GetArtProvider();
    const size_t count = notebook->GetPageCount();
    if (!art || count == 0)
        return 0;
    int widest = 0;
    for (size_t current = 0; current < count; ++current) {
        // The strip starts after an indent; each tab but the last takes its
        // extent (tabs may overlap), the last one its whole width.
        int width = art->GetIndentSize();
        for (size_t i = 0; i < count; ++i) {
            int extent = 0;
            const wxSize size = art->GetTabSize(dc, notebook, notebook->GetPageText(i), notebook->GetPageBitmap(i),
                                                i == current, wxAUI_BUTTON_STATE_HIDDEN, &extent);
            width += i + 1 < count ? extent : size.x;
        }
        widest = std::max(widest, width);
    }
    return widest;
}
