#pragma once

#include <wx/string.h>

// The application folder (".tarmelo" in the home folder) with a trailing
// separator, created when missing; an empty text, after an error box, when it
// can neither be found nor created.
wxString GetHomeFolder();

// Finds or creates the folder at path (which ends with a separator); on failure
// shows errorText in an error box and returns an empty text.
wxString EnsureFolder(const wxString& path, const wxString& errorText);

// The first path separator of the platform.
wxString PathSeparator();
