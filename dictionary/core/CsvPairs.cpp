#include "dictionary/core/CsvPairs.h"

#include "data/UserInterface.h"
#include "dictionary/core/CsvFields.h"
#include "dictionary/core/ImportText.h"

#include <wx/translation.h>

bool ReadCsvPairs(const wxString& path, const wxMBConv& conv, const CsvChoices& choices,
                  const std::function<void(const wxString& first, const wxString& second)>& take)
{
    CsvFile file;
    if (file.Read(path, conv) != CsvFile::Status::Read) {
        Ui().ShowError(WithPath(_("Can not read file"), path));
        return false;
    }
    BusyScope busy;
    for (size_t i = choices.fromRow; i < file.GetLineCount(); ++i) {
        wxString line = file.GetLine(i);
        wxString first = ParseCsvField(line, choices.separator, choices.delimiter);
        wxString second = ParseCsvField(line, choices.separator, choices.delimiter);
        if (first.empty() || second.empty())
            continue;
        BlankControls(first);
        BlankControls(second);
        take(first, second);
    }
    return true;
}
