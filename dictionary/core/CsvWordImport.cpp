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

int ImportCsvWords(const wxString& path, CsvCharset charset, const CsvChoices& choices)
{
    CsvFile file;
    if (file.Read(path, charset) != CsvFile::Status::Read) {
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
    // fields past the third are never decoded. They are made over the line's
    // own bytes, and a field of millions of translations is added some
    // thousands at a time: a line of a hundred megabytes is held once in the
    // file and once in the course.
    constexpr size_t PiecesAtOnce = 4096;
    std::string_view fields[3];
    std::string_view& foreign = fields[0];
    std::string_view& natives = fields[1];
    std::string_view& group = fields[2];
    std::vector<std::string_view> pieces;
    // Cut at ASCII bytes and blanked, a strict file's fields stay strict.
    const bool checked = file.HasStrictTexts();
    for (size_t i = 0; file.NextLine(); ++i) {
        if (i < choices.fromRow)
            continue;
        // Controls first: a field of nothing but them or of white space is
        // empty. A strict file's line without them gives fields without them.
        file.TakeFieldTexts(choices, fields, 3, !checked || file.LineHoldsControl());
        if (IsBlankUtf8(foreign) || IsBlankUtf8(natives))
            continue;

        const bool grouped = !IsBlankUtf8(group) && IsStorableGroupNameUtf8(group);
        size_t taken = SplitPiecesUtf8(natives, ";,", pieces, PiecesAtOnce);
        for (std::string_view& piece : pieces)
            piece = TrimmedUtf8(piece);
        int wordId = -1;
        const bool added = theData->AddWord(foreign, wordId, checked);
        if (added)
            ++count;
        if (grouped)
            theData->SetWordGroup(wordId, group, true);
        theData->AddNatives(wordId, pieces, checked, added);
        while (taken < natives.size()) {
            taken += SplitPiecesUtf8(natives.substr(taken), ";,", pieces, PiecesAtOnce);
            for (std::string_view& piece : pieces)
                piece = TrimmedUtf8(piece);
            theData->AddNatives(wordId, pieces, checked, false);
        }
    }
    return count;
}
