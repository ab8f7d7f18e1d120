#pragma once

#include "dictionary/core/CsvFile.h"

// Attaches the expressions of a CSV file from choices.fromRow on to the words
// of the course they contain: field 1 the expression, field 2 its
// translation. A line without both, or whose expression has no space, is
// skipped; a word that already has more than 14 expressions gets none.
// Returns the number of expressions added (one per word that received it),
// or -1 when the file could not be read: then an error box names it and
// nothing changes.
int ImportCsvExpressions(const wxString& path, CsvCharset charset, const CsvChoices& choices);
