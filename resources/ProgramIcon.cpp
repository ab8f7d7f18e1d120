/*
 * Builds a new wxIcon from the included XPM data on each call.
 */
#include "resources/ProgramIcon.h"

#include "resources/tarmelo.xpm"

wxIcon LoadProgramIcon()
{
    return wxIcon(tarmelo_xpm);
}
