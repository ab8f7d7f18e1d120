#include "dictionary/core/CsvSpellingImport.h"

#include "data/CData.h"
#include "data/UserInterface.h"
#include "dictionary/core/CsvFields.h"
#include "dictionary/core/ImportText.h"

#include <wx/translation.h>

int ImportCsvSpellings(const wxString& path, const wxMBConv& conv, const CsvChoices& choices)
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
        wxString word = ParseCsvField(line, choices.separator, choices.delimiter);
        wxString spelling = ParseCsvField(line, choices.separator, choices.delimiter);
        if (word.empty() || spelling.empty())
            continue;
        // As the word import stores words, and so that no TAB reaches the export's columns.
        BlankControls(word);
        BlankControls(spelling);
        const int wordId = theData->FindWord(word);
        if (wordId == -1)
            continue;
        // The course keeps spellings without their brackets.
        const size_t length = spelling.length();
        if (length >= 2 && spelling[0] == '[' && spelling[length - 1] == ']')
            spelling = spelling.substr(1, length - 2);
        theData->SetSpelling(wordId, spelling);
        ++count;
    }
    return count;
}
