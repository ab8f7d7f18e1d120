#include "dictionary/core/CsvSpellingImport.h"

#include "data/CData.h"
#include "dictionary/core/CsvPairs.h"
#include "dictionary/core/ImportText.h"

int ImportCsvSpellings(const wxString& path, CsvCharset charset, const CsvChoices& choices)
{
    int count = 0;
    const bool read = ReadCsvPairs(path, charset, choices, [&count](wxString& word, wxString& spelling) {
        BlankControls(word);
        BlankControls(spelling);
        const int wordId = theData->FindWord(ToUtf8(word));
        if (wordId == -1)
            return;
        // The course keeps spellings without their brackets.
        const size_t length = spelling.length();
        if (length >= 2 && spelling[0] == '[' && spelling[length - 1] == ']')
            spelling = spelling.substr(1, length - 2);
        theData->SetSpelling(wordId, ToUtf8(spelling));
        ++count;
    });
    return read ? count : -1;
}
