#pragma once

#include "dictionary/core/CsvFile.h"

#include <functional>

// Hands the first two fields of every line of a CSV file, from choices.fromRow
// on, to take, as they were read: lines without both are passed over. The
// caller blanks what it keeps (BlankControls). False when the file could not
// be read: then an error box names it.
bool ReadCsvPairs(const wxString& path, CsvCharset charset, const CsvChoices& choices,
                  const std::function<void(wxString& first, wxString& second)>& take);
