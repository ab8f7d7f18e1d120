/*
 * Opens a connection for each call; the temporary lives until the statement ends.
 */
#include "platform/ScreenCapture.h"

#include "platform/DisplayConnection.h"

wxSize ScreenCapture::ScreenSize()
{
    return DisplayConnection::Open()->ScreenSize();
}

bool ScreenCapture::Capture(const wxRect& area, wxImage& image)
{
    return DisplayConnection::Open()->Capture(area, image);
}
