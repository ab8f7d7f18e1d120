/*
 * Names a screenshot from its time and format, asking exists until a name is free; Extension and
 * Type switch on the same numbers and must stay in step.
 */
#include "app/ScreenshotFile.h"

#include <wx/datetime.h>

wxString ScreenshotFile::Extension(int format)
{
    switch (format) {
    case 1: return "png";
    case 2: return "bmp";
    default: return "jpg";
    }
}

wxBitmapType ScreenshotFile::Type(int format)
{
    switch (format) {
    case 1: return wxBITMAP_TYPE_PNG;
    case 2: return wxBITMAP_TYPE_BMP;
    default: return wxBITMAP_TYPE_JPEG;
    }
}

wxString ScreenshotFile::PathFor(const wxString& folder, const wxDateTime& when, int format,
                                 const std::function<bool(const wxString&)>& exists)
{
    // An empty folder stays empty, which gives a relative name.
    wxString base = folder;
    if (!base.empty() && !base.EndsWith("/"))
        base += "/";
    base += when.Format("%y%m%d%H%M%S");
    const wxString extension = "." + Extension(format);
    wxString path = base + extension;
    // base never changes, so suffixes do not pile up: _2 is followed by _3.
    for (int n = 2; exists(path); ++n)
        path = wxString::Format("%s_%d%s", base, n, extension);
    return path;
}
