/*
 * Finds the hints file by trying a list of names in a list of folders and returning the first that
 * exists.
 */
#include "app/HintsFile.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/stdpaths.h>

wxArrayString HintsFile::Folders()
{
    wxArrayString folders;
    folders.Add(wxGetCwd());
    const wxStandardPaths& paths = wxStandardPaths::Get();
    folders.Add(wxFileName(paths.GetExecutablePath()).GetPath());
    folders.Add(paths.GetDataDir());
    return folders;
}

wxArrayString HintsFile::Names(const wxString& language)
{
    // As the catalogs go: the language with its region, then without.
    wxArrayString names;
    if (!language.empty()) {
        names.Add("hints-" + language + ".txt");
        // "de_DE" gives the names for "de_DE" and "de"; plain "de" has no underscore, so base
        // equals it and is not added twice.
        const wxString base = language.BeforeFirst('_');
        if (base != language)
            names.Add("hints-" + base + ".txt");
    }
    names.Add("hints.txt");
    return names;
}

wxString HintsFile::InterfaceLanguage()
{
    // The locale the language menu installed; none while no language is chosen.
    const wxLocale* locale = wxGetLocale();
    return locale ? locale->GetCanonicalName() : wxString();
}

wxString HintsFile::Find(const wxArrayString& folders, const wxArrayString& names)
{
    // Folders outrank languages: "hints.txt" in the first folder wins over "hints-de.txt" in the
    // second.
    for (const wxString& folder : folders) {
        // An empty folder would make the path relative, and so search the current folder out of
        // turn.
        if (folder.empty())
            continue;
        for (const wxString& name : names) {
            const wxString path = wxFileName(folder, name).GetFullPath();
            if (wxFileExists(path))
                return path;
        }
    }
    return wxString();
}
