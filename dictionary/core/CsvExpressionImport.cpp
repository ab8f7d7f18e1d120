#include "dictionary/core/CsvExpressionImport.h"

#include "data/CData.h"
#include "data/LowerCase.h"
#include "dictionary/core/CsvPairs.h"
#include "dictionary/core/ImportText.h"

#include <wx/tokenzr.h>

#include <string>
#include <unordered_set>

namespace {

// Words of an expression are cut at these; runs of them count as one.
const wchar_t* const kTokenDelimiters = L" :;.,!?|\"()";
// A word with more expressions than this is full.
const int kExpressionLimit = 14;

// The word a token names: itself, or else its lower-case form, so that a
// capital at the start of a sentence still finds the word.
int FindTokenWord(const wxString& token)
{
    const int id = theData->FindWord(ToUtf8(token));
    if (id != -1)
        return id;
    const wxString lower = LowerCase(token);
    return lower == token ? -1 : theData->FindWord(ToUtf8(lower));
}

} // namespace

int ImportCsvExpressions(const wxString& path, CsvCharset charset, const CsvChoices& choices)
{
    int count = 0;
    // The words the current line went to: a word named again takes nothing.
    std::unordered_set<int> tried;
    const bool read = ReadCsvPairs(path, charset, choices, [&](wxString& expression, wxString& translation) {
        // The field as read decides: a TAB is no space, and stays in its token.
        if (expression.find(' ') == wxString::npos)
            return;
        tried.clear();
        CData::PreparedExpression prepared;
        bool isPrepared = false;
        wxStringTokenizer tokens(expression, kTokenDelimiters, wxTOKEN_STRTOK);
        while (tokens.HasMoreTokens()) {
            const int wordId = FindTokenWord(tokens.GetNextToken());
            if (wordId == -1 || !tried.insert(wordId).second ||
                theData->CountExpressions(wordId) > kExpressionLimit)
                continue;
            // Encoded once for the line, and only when a word takes it.
            if (!isPrepared) {
                std::string text = ToUtf8(expression);
                std::string meaning = ToUtf8(translation);
                BlankControlsUtf8(text);
                BlankControlsUtf8(meaning);
                prepared = CData::PrepareExpression(text, meaning);
                isPrepared = true;
            }
            // Refused when the word has it already.
            int expressionId;
            if (theData->AddExpression(wordId, prepared, expressionId))
                ++count;
        }
    });
    return read ? count : -1;
}
