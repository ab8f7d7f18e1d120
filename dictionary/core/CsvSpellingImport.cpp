/*
 * Sets spellings on words already in the course from the pairs ReadCsvPairs hands over; the word
 * is looked up first, so an unknown one costs no conversion of its spelling.
 */
#include "dictionary/core/CsvSpellingImport.h"

#include "data/CData.h"
#include "dictionary/core/CsvPairs.h"
#include "dictionary/core/ImportText.h"

#include <string>
#include <string_view>

int ImportCsvSpellings(const wxString& path, CsvCharset charset, const CsvChoices& choices)
{
    int count = 0;
    const bool read = ReadCsvPairs(path, charset, choices, [&count](wxString& word, wxString& spelling) {
        std::string wordBytes = ToUtf8(word);
        BlankControlsUtf8(wordBytes);
        const int wordId = theData->FindWord(wordBytes);
        if (wordId == -1)
            return;
        std::string bytes = ToUtf8(spelling);
        BlankControlsUtf8(bytes);
        // The course keeps spellings without their brackets.
        std::string_view kept = bytes;
        // The size test keeps a lone "[" or "]" as it is. "[abc]" gives "abc"; "[]" gives an empty
        // spelling, still set and counted.
        if (kept.size() >= 2 && kept.front() == '[' && kept.back() == ']')
            kept = kept.substr(1, kept.size() - 2);
        theData->SetSpelling(wordId, kept);
        ++count;
    });
    return read ? count : -1;
}
