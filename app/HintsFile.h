#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// Where the hints bar reads its hints from: "hints.txt" in the current folder
// first, then beside the program's own resources, so that the hints show
// however the program is started. A translated file ("hints-de.txt") is
// taken before "hints.txt" of the same folder while its language is the
// interface's.
class HintsFile
{
public:
    // The folders searched, in order: the current folder, the folder of the
    // executable, the installed data folder.
    static wxArrayString Folders();
    // The file names tried in each folder, in order, for an interface
    // language with the toolkit's canonical name ("de_DE"; empty for none).
    static wxArrayString Names(const wxString& language);
    // The canonical name of the interface language installed; empty for none.
    static wxString InterfaceLanguage();
    // The path of the first of names found in folders; empty when none is.
    static wxString Find(const wxArrayString& folders, const wxArrayString& names);
    static wxString Find(const wxArrayString& folders) { return Find(folders, Names(InterfaceLanguage())); }
    static wxString Find() { return Find(Folders()); }
};
