#include "dictionary/core/CsvWordImport.h"

#include "data/CData.h"
#include "data/UserInterface.h"
#include "dictionary/core/GroupName.h"
#include "dictionary/core/ImportText.h"

#include <wx/translation.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

int ImportCsvWords(const wxString& path, const wxMBConv& conv, const CsvChoices& choices)
{
    CsvFile file;
    if (file.Read(path, conv) != CsvFile::Status::Read) {
        Ui().ShowError(WithPath(_("Can not read file"), path));
        return -1;
    }

    BusyScope busy;
    // A line gives at most one word, and most give one with two or three
    // translations. A file of millions of empty lines reserves no more than
    // a quarter of a million words: beyond, the arrays grow as words come.
    const size_t lines = file.CountLines();
    const size_t words = std::min<size_t>(lines > choices.fromRow ? lines - choices.fromRow : 0, 250000);
    theData->Reserve(words, 3 * words);
    int count = 0;
    // The fields stay in the course's UTF-8 from the file to the course, and
    // fields past the third are never decoded.
    std::string fields[3];
    std::string& foreign = fields[0];
    std::string& natives = fields[1];
    std::string& group = fields[2];
    std::vector<std::string_view> pieces;
    for (size_t i = 0; file.NextLine(); ++i) {
        if (i < choices.fromRow)
            continue;
        file.GetFieldTexts(choices, fields, 3);
        // Controls first: a field of nothing but them or of white space is empty.
        for (std::string& field : fields)
            BlankControlsUtf8(field);
        if (IsBlankUtf8(foreign) || IsBlankUtf8(natives))
            continue;

        // The word's place in the index is fetched while the rest of the
        // line is cut.
        const CData::PreparedWord word = theData->PrepareWordUtf8(foreign);
        const bool grouped = !IsBlankUtf8(group) && IsStorableGroupNameUtf8(group);
        SplitPiecesUtf8(natives, ";,", pieces);
        int wordId = -1;
        if (theData->AddWordUtf8(word, wordId))
            ++count;
        if (grouped)
            theData->AddToGroupUtf8(wordId, group);
        for (const std::string_view native : pieces)
            theData->AddNativeUtf8(wordId, TrimmedUtf8(native));
    }
    return count;
}
