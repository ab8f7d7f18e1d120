#include "data/AppFolders.h"

#include "data/UserInterface.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <cstdlib>

namespace {

wxString UserHomeFolder()
{
    // The toolkit converts HOME with the locale in force when it first reads
    // it; before the program's locale is set a non-ASCII name fails, and it
    // falls back to the password database's home folder without a word.
    if (const char* home = std::getenv("HOME")) {
        const wxString decoded = wxString::FromUTF8(home);
        if (!decoded.empty())
            return decoded;
    }
    return wxGetHomeDir();
}

} // namespace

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
    return EnsureFolder(UserHomeFolder() + sep + ".tarmelo" + sep, _("Can not create home directory"));
}
