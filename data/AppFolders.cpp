#include "data/AppFolders.h"

#include "data/UserInterface.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/utils.h>

wxString PathSeparator()
{
    return wxString(wxFileName::GetPathSeparators()[0]);
}

wxString EnsureFolder(const wxString& path, const wxString& errorText)
{
    if (wxDirExists(path))
        return path;
    {
        wxLogNull quiet; // our own box below says what failed
        if (wxFileName::Mkdir(path, 0755, wxPATH_MKDIR_FULL))
            return path;
    }
    Ui().ShowError(errorText);
    return wxString();
}

wxString GetHomeFolder()
{
    const wxString sep = PathSeparator();
    return EnsureFolder(wxGetHomeDir() + sep + ".tarmelo" + sep, _("Can not create home directory"));
}
