// The main window's screenshot command, which the global hot key runs too.
#include "app/MainFrame.h"

#include "app/ScreenCapture.h"
#include "app/ScreenshotFile.h"
#include "data/AppFolders.h"
#include "data/CData.h"
#include "data/UserInterface.h"

#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/translation.h>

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

} // namespace

void MainFrame::TakeScreenshot(wxCommandEvent&)
{
    if (IsClosed() || g_takingScreenshot)
        return;
    ScreenshotScope running;

    const wxSize screen = ScreenCapture::ScreenSize();
    wxRect area(0, 0, screen.x, screen.y);
    if (theData->GetIntSetting('z', "fullscreen") == 0) {
        const int left = theData->GetIntSetting('z', "left");
        const int top = theData->GetIntSetting('z', "top");
        area = wxRect(left, top, theData->GetIntSetting('z', "right") - left,
                      theData->GetIntSetting('z', "bottom") - top);
    }
    // An empty or inverted area (a hand-edited settings file) gives no file.
    if (area.width <= 0 || area.height <= 0)
        return;
    wxImage image;
    if (!ScreenCapture::Capture(area, image))
        return;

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

void MainFrame::OnHotKey(wxCommandEvent&)
{
    if (IsClosed())
        return;
    wxCommandEvent none;
    TakeScreenshot(none);
}
