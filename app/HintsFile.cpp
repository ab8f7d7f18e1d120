#include "app/HintsFile.h"

#include <wx/filefn.h>
#include <wx/filename.h>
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

wxString HintsFile::Find(const wxArrayString& folders)
{
    for (const wxString& folder : folders) {
        if (folder.empty())
            continue;
        const wxString path = wxFileName(folder, "hints.txt").GetFullPath();
        if (wxFileExists(path))
            return path;
    }
    return wxString();
}
