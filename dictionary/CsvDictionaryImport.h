#pragma once

#include <wx/string.h>

#include <functional>

class DlgImportCSV;
class wxWindow;

// Shows the import dialog modally and gives its result. The program's own
// shows it; tests answer it in-process.
using CsvDialogRunner = std::function<int(DlgImportCSV&)>;

// The CSV import of words from path: asks with DlgImportCSV (columns
// "Foreign", "Native", "Group", parent as its parent) how the file is read,
// imports it and reports the number of new words in an "Information" box.
// refresh, when given, runs exactly once whatever happens (also on Cancel
// and for a file that cannot be read), after the reading and before the
// result box, so the visible page re-reads the course.
// Returns the number of new words, or -1 when nothing was imported.
int RunCsvDictionaryImport(wxWindow* parent, const wxString& path, const std::function<void()>& refresh = {},
                           const CsvDialogRunner& showModal = {});
