#pragma once

#include <wx/string.h>

// Copies through a temporary file, so that a failed copy leaves no half file
// that the course list would show.
bool CopyWhole(const wxString& from, const wxString& to);

enum class Kept { Done, Failed, Unreadable };

// Keeps a file that was not read to its end beside itself before anything
// replaces it, under a name that no earlier copy has: a copy, or, where the
// file cannot be read at all and moveUnreadable allows it, the file itself
// moved there. The user is told once, with the path of what is kept (and
// more on a line of its own after it), or why that failed. A file that is
// gone needs nothing.
Kept KeepDamagedFile(const wxString& path, const wxString& notice, bool moveUnreadable,
                     const wxString& more = wxString());
