#pragma once

// What every harness that builds a course object needs before its first
// input: the toolkit started, its log silenced, and a home folder of its own,
// since the course object makes the application folder there.
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <cstdlib>

inline void StartFuzzing()
{
    static wxInitializer initializer;
    static wxLogNull quiet;
    char pattern[] = "/tmp/tarmelo-fuzz-XXXXXX";
    if (const char* home = mkdtemp(pattern))
        wxSetEnv("HOME", home);
}
