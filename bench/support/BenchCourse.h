#pragma once

#include <wx/string.h>

class CData;

// Fills data (which should be empty) with a deterministic course of 100,000
// words, 200,000 native entries, 100,000 expressions and 150,000 memberships
// in 500 groups, the same in every run.
void GenerateBenchCourse(CData& data);

// The active-groups text naming the first count of the course's groups.
wxString BenchGroupNames(int count);
