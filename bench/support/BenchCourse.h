#pragma once

#include <wx/string.h>

class CData;

// Fills data (which should be empty) with a deterministic course of 100,000
// words, 200,000 native entries, 100,000 expressions and 150,000 memberships
// in 500 groups, the same in every run.
void GenerateBenchCourse(CData& data);

// The active-groups text naming the first count of the course's groups.
wxString BenchGroupNames(int count);

// A word of 2 MB without a space and its translation of 2 MB of short words,
// as a CSV import makes them of fields of megabytes, alone in group; gives
// the word's id.
int AddMegabyteEntry(CData& data, const wxString& group);
