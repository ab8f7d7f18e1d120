#pragma once

#include <wx/string.h>

// Replaces the system clipboard's contents with text as plain text; an empty
// text, or a clipboard that cannot be opened, changes nothing.
void PutTextOnClipboard(const wxString& text);
