/*
 * Takes the screen's size from the toolkit and refuses each capture and grab.
 */
#include "platform/null/NullConnection.h"

#include <wx/utils.h>

wxSize NullConnection::ScreenSize() const
{
    return wxGetDisplaySize();
}

bool NullConnection::Capture(const wxRect&, wxImage&)
{
    return false;
}

bool NullConnection::GrabFunctionKey(int, int)
{
    return false;
}
