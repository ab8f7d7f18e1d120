#pragma once

#include <wx/gdicmn.h>

// The room the main window gives each of its pages at the program's first
// start on this display (no stored window size), measured once on a real
// main window over an empty course in a home folder of its own. A page tested
// in a frame of its own gets a frame of this client size.
wxSize FirstStartPageSize();
