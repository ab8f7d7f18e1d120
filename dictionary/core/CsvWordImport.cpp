#include "dictionary/core/CsvWordImport.h"

#include "data/CData.h"
#include "data/UserInterface.h"
#include "dictionary/core/CsvFields.h"
#include "dictionary/core/GroupName.h"
#include "dictionary/core/ImportText.h"

#include <wx/translation.h>

int ImportCsvWords(const wxString& path, const wxMBConv& conv, const CsvChoices& choices)
{
    CsvFile file;
    if (file.Read(path, conv) != CsvFile::Status::Read) {
        Ui().ShowError(_("Can not read file") + " (" + path + ")");
        return -1;
    }

    BusyScope busy;
    int count = 0;
    for (size_t i = choices.fromRow; i < file.GetLineCount(); ++i) {
        wxString line = file.GetLine(i);
        wxString foreign = ParseCsvField(line, choices.separator, choices.delimiter);
        wxString natives = ParseCsvField(line, choices.separator, choices.delimiter);
        wxString group = ParseCsvField(line, choices.separator, choices.delimiter);
        // Controls first: a field of nothing but them or of white space is empty.
        BlankControls(foreign);
        BlankControls(natives);
        BlankControls(group);
        if (IsBlank(foreign) || IsBlank(natives))
            continue;
        if (IsBlank(group))
            group.clear();

        int wordId = -1;
        if (theData->AddWord(foreign, wordId))
            ++count;
        if (IsStorableGroupName(group)) {
            int groupId = -1;
            theData->AddGroup(group, groupId);
            if (groupId > 0)
                theData->SetWordGroup(wordId, group, true);
        }
        for (wxString native : SplitPieces(natives, ";,")) {
            native.Trim(true).Trim(false);
            theData->AddNative(wordId, native);
        }
    }
    return count;
}
