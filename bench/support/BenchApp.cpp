#include "bench/support/BenchApp.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <cstdlib>

wxString StartBenchApp(int& argc, char** argv)
{
    char pattern[] = "/tmp/tarmelo-bench-XXXXXX";
    const char* home = mkdtemp(pattern);
    if (home == nullptr)
        return wxString();
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
        return wxString();
    wxSetEnv("HOME", home);
    return home;
}

void EndBenchApp(const wxString& home)
{
    wxEntryCleanup();
    wxFileName::Rmdir(home, wxPATH_RMDIR_RECURSIVE);
}
