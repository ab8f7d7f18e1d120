#pragma once

#include <wx/string.h>

// Removes the next field from the front of line and returns it. The line is
// trimmed first; a field that starts with the delimiter is quoted (a doubled
// delimiter inside it stands for one, the separator is ordinary text there);
// the separator ends an unquoted field. What follows the separator is kept,
// trimmed at its start, for the next call. The field itself is not trimmed.
wxString ParseCsvField(wxString& line, wxUniChar separator, wxUniChar delimiter);
