#pragma once

// What a harness needs before its first input, as the fuzzer's initialiser:
// the toolkit started, its log silenced, and a home folder of its own, since
// the course object makes the application folder there. Every harness has
// it, so that a plain main can start any of them alike.
#include "data/CData.h"

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <cstdlib>

// Each harness is a program of its own that includes this once.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer initializer;
    static wxLogNull quiet;
    // Removed at a normal exit, as every test run ends.
    static struct Home
    {
        wxString path;
        ~Home()
        {
            if (!path.empty())
                wxFileName::Rmdir(path, wxPATH_RMDIR_RECURSIVE);
        }
    } home;
    char pattern[] = "/tmp/tarmelo-fuzz-XXXXXX";
    if (const char* made = mkdtemp(pattern)) {
        home.path = made;
        wxSetEnv("HOME", made);
    }
    return 0;
}

// The one course object a harness reuses for every input, as theData.
inline CData& FuzzCourse()
{
    static CData* data = [] {
        theData = new CData();
        return theData;
    }();
    return *data;
}

// A broken rule ends the run, so that the fuzzer keeps the input.
inline void Check(bool ok)
{
    if (!ok)
        std::abort();
}
