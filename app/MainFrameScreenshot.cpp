// The main window's screenshot command, which the global hot key runs too.
#include "app/MainFrame.h"

#include "app/ScreenshotFile.h"
#include "data/AppFolders.h"
#include "data/CData.h"
#include "data/UserInterface.h"
#include "platform/ScreenCapture.h"
#include "platform/WaylandSession.h"

#include <wx/datetime.h>
#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/translation.h>

#include <algorithm>
#include <cstdint>

namespace {

// Set while a screenshot runs; its error box must not let a key press
// start another one behind it.
bool g_takingScreenshot = false;

class ScreenshotScope
{
public:
    ScreenshotScope() { g_takingScreenshot = true; }
    ~ScreenshotScope() { g_takingScreenshot = false; }
};

// The stored area cut to the screen. A hand-edited settings file may hold
// any int, so the edges are compared in 64 bits before the rectangle is built.
wxRect ScreenArea(int left, int top, int right, int bottom, const wxSize& screen)
{
    const auto clamp = [](int value, int limit) {
        return static_cast<int>(std::min<int64_t>(std::max<int64_t>(value, 0), limit));
    };
    const int x0 = clamp(left, screen.x);
    const int y0 = clamp(top, screen.y);
    const int x1 = clamp(right, screen.x);
    const int y1 = clamp(bottom, screen.y);
    return wxRect(x0, y0, x1 - x0, y1 - y0);
}

// Once the toolkit's display is in step with the server, the menu is off the
// screen and the exposures it left are queued: they are handled, and what
// they spoiled is painted at once, the menu bar's title too. The last sync
// makes sure the server has drawn it before the screen is read.
void DrawAgain(wxFrame* frame)
{
    wxWindow* whole = frame->GetMenuBar() ? static_cast<wxWindow*>(frame->GetMenuBar()) : frame;
    whole->Update();
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
        loop->YieldFor(wxEVT_CATEGORY_UI);
    whole->Update();
    frame->Update();
    whole->Update();
}

// The whole screen, or the stored area cut to it.
wxRect ScreenshotArea(const wxSize& screen)
{
    if (theData->GetIntSetting('z', "fullscreen") != 0)
        return wxRect(0, 0, screen.x, screen.y);
    return ScreenArea(theData->GetIntSetting('z', "left"), theData->GetIntSetting('z', "top"),
                      theData->GetIntSetting('z', "right"), theData->GetIntSetting('z', "bottom"), screen);
}

void SaveInScreenshotFolder(const wxImage& image)
{
    wxString folder = theData->GetSetting('z', "path");
    if (folder.empty())
        folder = GetHomeFolder();
    const int format = theData->GetIntSetting('z', "format");
    const wxString path = ScreenshotFile::PathFor(folder, wxDateTime::Now(), format,
                                                  [](const wxString& name) { return wxFileExists(name); });
    const wxBitmapType type = ScreenshotFile::Type(format);
    if (!wxImage::FindHandler(type))
        wxInitAllImageHandlers();
    bool saved = false;
    {
        // Our own box below says what went wrong.
        wxLogNull quiet;
        saved = image.SaveFile(path, type);
        if (!saved && wxFileExists(path))
            wxRemoveFile(path);
    }
    if (!saved)
        Ui().ShowError(WithPath(_("Can not save file"), path));
}

} // namespace

void MainFrame::TakeScreenshot(wxCommandEvent&)
{
    if (IsClosed() || g_takingScreenshot)
        return;
    // The menu command runs while its menu is still on the screen: the
    // picture is taken once the menu has gone and the window is drawn again.
    CallAfter([this] {
        if (IsClosed() || g_takingScreenshot)
            return;
        ScreenshotScope running;
        DrawAgain(this);
        if (!IsClosed())
            SaveScreenshot();
    });
}

void MainFrame::SaveScreenshot()
{
    if (WaylandSession::IsActive()) {
        // The portal answers later; a window closed by then cancels the request.
        m_portalScreenshot.Take(this, [this](const wxImage& screen, const wxString& reason) {
            if (IsClosed())
                return;
            if (!screen.IsOk()) {
                Ui().ShowError(reason);
                return;
            }
            const wxRect area = ScreenshotArea(screen.GetSize());
            if (area.width > 0 && area.height > 0)
                SaveInScreenshotFolder(area.GetSize() == screen.GetSize() ? screen : screen.GetSubImage(area));
        });
        return;
    }
    const wxRect area = ScreenshotArea(ScreenCapture::ScreenSize());
    // An empty or inverted area (a hand-edited settings file) gives no file.
    if (area.width <= 0 || area.height <= 0)
        return;
    wxImage image;
    if (ScreenCapture::Capture(area, image))
        SaveInScreenshotFolder(image);
}

void MainFrame::OnHotKey(wxCommandEvent&)
{
    if (IsClosed())
        return;
    wxCommandEvent none;
    TakeScreenshot(none);
}
