#pragma once

#include <wx/string.h>

// Starts the toolkit for a bench that opens windows: a plain application
// object (the program's is not linked in), with a home folder of its own in
// which the course data makes its folders. Gives that folder, or an empty
// text when either cannot be had.
wxString StartBenchApp(int& argc, char** argv);

// Ends the toolkit and removes the bench's home folder.
void EndBenchApp(const wxString& home);

// The home folder alone, for a bench that opens no window: made and named
// in HOME; empty when it cannot be had.
wxString StartBenchHome();

// Removes that folder.
void EndBenchHome(const wxString& home);
