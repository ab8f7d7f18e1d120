#pragma once

#include "dictionary/core/CsvFile.h"

// Adds the lines of a CSV file from choices.fromRow on to the course: field 1
// the foreign word, field 2 its translations (split at ";" and ","), field 3
// a group for it. A line without a word or without translations is skipped.
// Returns the number of new words, or -1 when the file could not be read:
// then an error box names it and nothing changes.
int ImportCsvWords(const wxString& path, CsvCharset charset, const CsvChoices& choices);
