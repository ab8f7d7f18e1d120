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
    if (size != wxSize())
        return size;
    CData* const testData = theData;
    {
        TempHome home;
        CData fresh;
        theData = &fresh;
        auto* frame = new MainFrame(nullptr, wxID_ANY);
        // The window takes its final size once it is on screen.
        frame->Show();
        Settle(300);
        // A first window grows once a learning page or a game, on screen for
        // the first time, needs more room than measured: visit them all, as
        // a learner does, so that page tests get the room the pages end with.
        auto* notebook = dynamic_cast<wxAuiNotebook*>(wxWindow::FindWindowByName("ID_AUINOTEBOOK1", frame));
        if (notebook && notebook->GetPageCount() > 6) {
            for (size_t page = 1; page <= 6; ++page) {
                notebook->SetSelection(page);
                Settle(100);
            }
            for (wxWindow* child : notebook->GetPage(6)->GetChildren()) {
                auto* games = dynamic_cast<wxAuiNotebook*>(child);
                for (size_t game = 0; games && game < games->GetPageCount(); ++game) {
                    games->SetSelection(game);
                    Settle(100);
                }
            }
            notebook->SetSelection(0);
            Settle(100);
        }
        if (notebook && notebook->GetPageCount() > 0)
            size = notebook->GetPage(0)->GetSize();
        frame->Destroy();
        wxTheApp->ProcessIdle();
        theData = testData;
    }
    return size;
}
