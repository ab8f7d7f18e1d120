#pragma once

#include <wx/string.h>

#include <functional>

class DlgImportSD;
class wxWindow;

// What the import needs of the window that runs it.
struct StarDictImportHooks
{
    // Shows a text in the first field of the status bar.
    std::function<void(const wxString&)> setStatus;
    // Lets the visible page re-read the course.
    std::function<void()> refresh;
    // Shows the options dialog and gives its result; ShowModal when empty.
    std::function<int(DlgImportSD&)> showDialog;
};

// The StarDict import of the index file indexPath: the options dialog (its two
// lists kept as settings), the import with its progress in the status bar, the
// refresh of the page and the result box. Returns whether anything was read.
bool ImportStarDictFile(const wxString& indexPath, wxWindow* parent, const StarDictImportHooks& hooks);
