/*
 * Gives a bench a throwaway home folder through HOME, with the toolkit started around it when
 * windows are needed.
 */
#include "bench/support/BenchApp.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <cstdlib>

namespace {

wxString MakeHome()
{
    // mkdtemp writes the folder's name over the X's in this local array, so the name is copied
    // into a wxString before returning.
    char pattern[] = "/tmp/tarmelo-bench-XXXXXX";
    const char* home = mkdtemp(pattern);
    return home == nullptr ? wxString() : wxString(home);
}

} // namespace

wxString StartBenchApp(int& argc, char** argv)
{
    const wxString home = MakeHome();
    if (home.empty())
        return wxString();
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
        return wxString();
    // Set only after the toolkit has started, so opening the display still sees the user's own
    // HOME.
    wxSetEnv("HOME", home);
    return home;
}

void EndBenchApp(const wxString& home)
{
    wxEntryCleanup();
    EndBenchHome(home);
}

wxString StartBenchHome()
{
    const wxString home = MakeHome();
    if (!home.empty())
        wxSetEnv("HOME", home);
    return home;
}

void EndBenchHome(const wxString& home)
{
    wxFileName::Rmdir(home, wxPATH_RMDIR_RECURSIVE);
}
