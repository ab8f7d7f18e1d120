#include "dictionary/core/CsvWordImport.h"

#include "data/CData.h"
#include "data/UserInterface.h"
#include "dictionary/core/GroupName.h"
#include "dictionary/core/ImportText.h"

#include <wx/translation.h>

int ImportCsvWords(const wxString& path, const wxMBConv& conv, const CsvChoices& choices)
{
    CsvFile file;
    if (file.Read(path, conv) != CsvFile::Status::Read) {
        Ui().ShowError(WithPath(_("Can not read file"), path));
        return -1;
    }

    BusyScope busy;
    int count = 0;
    // Fields past the third are never decoded.
    wxString fields[3];
    wxString& foreign = fields[0];
    wxString& natives = fields[1];
    wxString& group = fields[2];
    for (size_t i = 0; file.NextLine(); ++i) {
        if (i < choices.fromRow)
            continue;
        file.GetFields(choices, fields, 3);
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
