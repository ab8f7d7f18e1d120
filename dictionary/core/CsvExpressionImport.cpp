#include "dictionary/core/CsvExpressionImport.h"

#include "data/CData.h"
#include "data/LowerCase.h"
#include "dictionary/core/CsvPairs.h"

#include <wx/tokenzr.h>

namespace {

// Words of an expression are cut at these; runs of them count as one.
const wchar_t* const kTokenDelimiters = L" :;.,!?|\"()";
// A word with more expressions than this is full.
const int kExpressionLimit = 14;

// The word a token names: itself, or else its lower-case form, so that a
// capital at the start of a sentence still finds the word.
int FindTokenWord(const wxString& token)
{
    const int id = theData->FindWord(token);
    if (id != -1)
        return id;
    const wxString lower = LowerCase(token);
    return lower == token ? -1 : theData->FindWord(lower);
}

} // namespace

int ImportCsvExpressions(const wxString& path, const wxMBConv& conv, const CsvChoices& choices)
{
    int count = 0;
    const bool read = ReadCsvPairs(path, conv, choices, [&count](const wxString& expression,
                                                                 const wxString& translation) {
        // A single word is no expression.
        if (expression.find(' ') == wxString::npos)
            return;
        wxStringTokenizer tokens(expression, kTokenDelimiters, wxTOKEN_STRTOK);
        while (tokens.HasMoreTokens()) {
            const int wordId = FindTokenWord(tokens.GetNextToken());
            if (wordId == -1 || theData->CountExpressions(wordId) > kExpressionLimit)
                continue;
            // Refused when the word already has it (a word repeated in the line).
            if (theData->AddExpression(wordId, expression, translation))
                ++count;
        }
    });
    return read ? count : -1;
}
