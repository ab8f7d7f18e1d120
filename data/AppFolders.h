#pragma once

#include <wx/string.h>

// The application folder (".tarmelo" in the home folder) with a trailing
// separator, created when missing; the home folder is HOME, its bytes as they
// are (the toolkit's answer when HOME is unset or empty). An empty text when
// it can neither be found nor created, after an error box with the path that
// is shown once for each folder that fails.
wxString GetHomeFolder();

// Makes file names bytes: a name that is not UTF-8 (a home folder in
// Latin-1) is held so that it reaches the same file again. Called once at
// start-up, before any file name is read.
void UseFileNameBytes();

// Finds or creates the folder at path (which ends with a separator); on failure
// shows errorText in an error box and returns an empty text.
wxString EnsureFolder(const wxString& path, const wxString& errorText);

// The first path separator of the platform.
wxString PathSeparator();
