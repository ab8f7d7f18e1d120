/*
 * Reads a CSV file and hands the first two fields of its lines to a callback, stopping early only
 * when the file cannot be read.
 */
#include "dictionary/core/CsvPairs.h"

#include "data/UserInterface.h"
#include "dictionary/core/ImportText.h"

#include <wx/translation.h>

bool ReadCsvPairs(const wxString& path, CsvCharset charset, const CsvChoices& choices,
                  const std::function<void(wxString& first, wxString& second)>& take)
{
    CsvFile file;
    if (file.Read(path, charset) != CsvFile::Status::Read) {
        Ui().ShowError(WithPath(_("Can not read file"), path));
        return false;
    }
    BusyScope busy;
    // Both strings are reused for the next line, so take must copy or move out what it keeps.
    wxString fields[2];
    for (size_t i = 0; file.NextLine(); ++i) {
        if (i < choices.fromRow)
            continue;
        file.GetFields(choices, fields, 2);
        if (fields[0].empty() || fields[1].empty())
            continue;
        take(fields[0], fields[1]);
    }
    return true;
}
