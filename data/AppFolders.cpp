#include "data/AppFolders.h"

#include "data/UserInterface.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/strconv.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <cstdlib>
#include <cstring>

namespace {

// A folder exists at path, or has been made there with its parents.
bool MakeFolder(const wxString& path)
{
    if (wxDirExists(path))
        return true;
    wxLogNull quiet; // the caller's own box says what failed
    return wxFileName::Mkdir(path, 0755, wxPATH_MKDIR_FULL);
}

// The home folder as HOME names it, true when every later path built on it
// reaches those very bytes. The toolkit's own home-folder call falls back to
// the password database's home when it cannot convert HOME, which would put
// the learner's files in another folder without a word; here a name that
// cannot be used is shown (as best it can be) and refused.
bool UserHomeFolder(wxString& folder)
{
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        folder = wxGetHomeDir();
        return true;
    }
    folder = wxString(home, wxConvFile);
    const wxCharBuffer bytes = folder.fn_str();
    if (!folder.empty() && bytes.data() != nullptr && std::strcmp(bytes.data(), home) == 0)
        return true;
    folder = wxString(home, wxConvWhateverWorks);
    return false;
}

} // namespace

void UseFileNameBytes()
{
#ifndef __WINDOWS__
    // Bytes that are not UTF-8 stand for themselves in the names of the
    // private-use area and come back unchanged; the toolkit's own choice turns
    // them into Latin-1 letters and writes those back as UTF-8.
    static wxMBConvUTF8 bytes(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    wxConvFileName = &bytes;
#endif
}

wxString PathSeparator()
{
    return wxString(wxFileName::GetPathSeparators()[0]);
}

wxString EnsureFolder(const wxString& path, const wxString& errorText)
{
    if (MakeFolder(path))
        return path;
    Ui().ShowError(errorText);
    return wxString();
}

wxString GetHomeFolder()
{
    // Every file of the program asks for this folder, so a start would show
    // the same box many times over; one for each folder that fails is enough.
    static wxString reported;
    const wxString sep = PathSeparator();
    wxString home;
    const bool usable = UserHomeFolder(home);
    const wxString path = home + sep + ".tarmelo" + sep;
    if (usable && MakeFolder(path))
        return path;
    if (path != reported) {
        reported = path;
        Ui().ShowError(WithPath(_("Can not create home directory"), path));
    }
    return wxString();
}
