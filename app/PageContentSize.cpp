/*
 * Measure and PageContentSize call each other, so each notebook page is laid out before its size
 * is read.
 */
#include "app/PageContentSize.h"

#include <wx/aui/auibook.h>
#include <wx/sizer.h>
#include <wx/window.h>

namespace {

wxSize Measure(wxWindow* page)
{
    if (auto* book = dynamic_cast<wxAuiNotebook*>(page)) {
        wxSize pages;
        // Width and height grow separately: pages of 300x200 and 250x400 give 300x400.
        for (size_t i = 0; i < book->GetPageCount(); ++i)
            pages.IncTo(PageContentSize(book->GetPage(i)));
        // The tabs and borders around a page, as the notebook lays them out.
        const wxWindow* current = book->GetCurrentPage();
        // Stands in while the current page has no height yet and the difference would mean
        // nothing.
        wxSize around(0, book->GetTabCtrlHeight());
        if (current && current->GetSize().y > 0)
            around = book->GetSize() - current->GetSize();
        return pages + around;
    }
    wxSizer* sizer = page->GetSizer();
    if (!sizer)
        return page->GetBestSize();
    wxSize content = page->ClientToWindowSize(sizer->GetMinSize());
    content.IncTo(page->GetMinSize());
    // A notebook's own best size knows nothing of its pages.
    for (wxWindow* child : page->GetChildren()) {
        if (auto* book = dynamic_cast<wxAuiNotebook*>(child)) {
            // Room the page keeps around the book: 400x300 less 380x250 is 20x50; a negative side
            // counts as 0.
            wxSize around = page->GetClientSize() - book->GetSize();
            around.IncTo(wxSize(0, 0));
            content.IncTo(page->ClientToWindowSize(PageContentSize(book) + around));
        }
    }
    return content;
}

} // namespace

wxSize PageContentSize(wxWindow* page)
{
    page->Layout();
    return Measure(page);
}
