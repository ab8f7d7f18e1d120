#pragma once

#include <wx/icon.h>

// The program's icon "tarmelo", compiled in (icon resources do not exist on GTK).
wxIcon LoadProgramIcon();
