#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>

class wxDateTime;

// Where a screenshot goes and in which image format.
class ScreenshotFile
{
public:
    // By the 'z' "format" setting: 1 PNG, 2 BMP, anything else JPEG.
    static wxString Extension(int format);
    static wxBitmapType Type(int format);

    // folder, a "/" where it has no separator at its end, the local time as
    // "%y%m%d%H%M%S." and the extension. A name that exists already (two
    // shots in one second, or the hour repeated when summer time ends) gets
    // "_2", "_3", ... before the extension instead of being overwritten.
    static wxString PathFor(const wxString& folder, const wxDateTime& when, int format,
                            const std::function<bool(const wxString&)>& exists);
};
