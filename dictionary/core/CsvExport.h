#pragma once

#include <wx/string.h>

class wxOutputStream;
class wxTextFile;

// Writes the active words of the course to path as TAB-separated UTF-8 lines
// ending in CR LF: one line per word with its translations joined by ";", or
// with perNative one line per translation. The file is replaced only once
// the whole export is on the disk, so a failure leaves an old file as it was.
// Returns the number of lines written, or -1 after an error box.
int ExportCsvFile(const wxString& path, bool perNative);

// Writes the lines of file as UTF-8, each with its own line end; false when
// the stream did not take every byte.
bool WriteTextLines(wxOutputStream& out, const wxTextFile& file);
