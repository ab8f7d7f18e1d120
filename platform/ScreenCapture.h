#pragma once

#include <wx/gdicmn.h>

class wxImage;

// Reads the screen straight from the display server (XGetImage on X11): under
// GTK 3 the toolkit's screen device context can give the first capture again
// and again.
class ScreenCapture
{
public:
    // The size of the whole screen; what the capture and the screenshot
    // area's ranges go by.
    static wxSize ScreenSize();
    // Copies area of the screen, clipped to the screen, into image; false
    // when nothing is left of the area or the screen cannot be read.
    static bool Capture(const wxRect& area, wxImage& image);
};
