#pragma once

#include <wx/string.h>

class wxWindow;

// The questions the Dictionary page asks.

// A text-entry dialog with title and prompt, centred on parent when centre
// is set; false on Cancel. The answer comes back trimmed.
bool AskText(wxWindow* parent, const wxString& title, const wxString& prompt, const wxString& value, bool centre,
             wxString& answer);

// A Yes/No question owned by parent; true for Yes.
bool AskYesNo(wxWindow* parent, const wxString& text);
