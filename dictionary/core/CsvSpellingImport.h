#pragma once

#include "dictionary/core/CsvFile.h"

// Sets the spellings of a CSV file from choices.fromRow on: field 1 a word of
// the course (exact), field 2 its spelling, with or without the enclosing
// square brackets. Lines without both fields or for other words are skipped.
// Returns the number of lines that set a spelling, or -1 when the file could
// not be read: then an error box names it and nothing changes.
int ImportCsvSpellings(const wxString& path, CsvCharset charset, const CsvChoices& choices);
