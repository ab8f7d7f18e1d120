#pragma once

#include "dictionary/core/CsvFile.h"

#include <functional>

// Hands the first two fields of every line of a CSV file, from choices.fromRow
// on, to take: lines without both are passed over, and control characters are
// blanked (a TAB counts as a space, and none reaches the course). False when
// the file could not be read: then an error box names it.
bool ReadCsvPairs(const wxString& path, const wxMBConv& conv, const CsvChoices& choices,
                  const std::function<void(const wxString& first, const wxString& second)>& take);
