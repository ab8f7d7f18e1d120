#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// Where the hints bar reads its hints from: "hints.txt" in the current folder
// first, then beside the program's own resources, so that the hints show
// however the program is started.
class HintsFile
{
public:
    // The folders searched, in order: the current folder, the folder of the
    // executable, the installed data folder.
    static wxArrayString Folders();
    // The path of the first "hints.txt" found in folders; empty when none is.
    static wxString Find(const wxArrayString& folders);
    static wxString Find() { return Find(Folders()); }
};
