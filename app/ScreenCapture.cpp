/*
 * Opens an X11 connection for each call; only the size query falls back to wxGetDisplaySize
 * without one.
 */
#include "app/ScreenCapture.h"

#include "app/X11Connection.h"

#include <wx/utils.h>

wxSize ScreenCapture::ScreenSize()
{
    X11Connection connection;
    return connection.IsOk() ? connection.ScreenSize() : wxGetDisplaySize();
}

bool ScreenCapture::Capture(const wxRect& area, wxImage& image)
{
    X11Connection connection;
    return connection.Capture(area, image);
}
