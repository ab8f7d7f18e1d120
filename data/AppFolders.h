#pragma once

#include <wx/string.h>

// The application folder (".tarmelo" in the home folder) with a trailing
// separator, created when missing; the home folder is HOME read as UTF-8
// file-name bytes, whatever the locale (the toolkit's answer when HOME is
// unset, empty or not UTF-8); an empty text, after an error box, when it
// can neither be found nor created.
wxString GetHomeFolder();

// Finds or creates the folder at path (which ends with a separator); on failure
// shows errorText in an error box and returns an empty text.
wxString EnsureFolder(const wxString& path, const wxString& errorText);

// The first path separator of the platform.
wxString PathSeparator();
