#pragma once

#include <wx/string.h>

// text without the white space at either end, as a typed name or answer is kept.
wxString Trimmed(wxString text);
