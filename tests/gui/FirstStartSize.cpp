/*
 * Builds a real main window on temporary course data, reads its first page's size and caches it,
 * swapping the global theData for the duration.
 */
#include "tests/gui/FirstStartSize.h"

#include "app/MainFrame.h"
#include "data/CData.h"
#include "tests/support/TempHome.h"

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/utils.h>

#include <chrono>

namespace {

void Settle(int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
}

} // namespace

wxSize FirstStartPageSize()
{
    static wxSize size;
    // A default size means not measured yet, so a failed page lookup is tried again on the next
    // call.
    if (size != wxSize())
        return size;
    CData* const testData = theData;
    {
        TempHome home;
        CData fresh;
        theData = &fresh;
        auto* frame = new MainFrame(nullptr, wxID_ANY);
        // A first window takes its size when it is shown.
        frame->Show();
        Settle(100);
        auto* notebook = dynamic_cast<wxAuiNotebook*>(wxWindow::FindWindowByName("ID_AUINOTEBOOK1", frame));
        if (notebook && notebook->GetPageCount() > 0)
            size = notebook->GetPage(0)->GetSize();
        // Destroy defers the deletion to idle time, which is run here while theData still points
        // to fresh.
        frame->Destroy();
        wxTheApp->ProcessIdle();
        theData = testData;
    }
    return size;
}
