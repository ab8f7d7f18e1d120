/*
 * Splits the filter at each '|' and rewrites the pattern parts one pattern at a time, putting the
 * separators back: "Text|*.txt" becomes "Text|*.[tT][xX][tT]".
 */
#include "widgets/CaseBlindFilter.h"

#include <wx/tokenzr.h>

namespace {

wxString CaseBlindPattern(const wxString& pattern)
{
    wxString result;
    // A letter grows to at most four characters, as x to [xX].
    result.reserve(pattern.length() * 4);
    bool inBracket = false;
    for (const wxUniChar c : pattern) {
        // Letters inside a bracket of the pattern's own are left alone.
        if (c == '[')
            inBracket = true;
        else if (c == ']')
            inBracket = false;
        const wxString lower = wxString(c).Lower();
        const wxString upper = wxString(c).Upper();
        // Digits, dots and stars have no second case and pass unchanged. So does a letter whose
        // other case takes several characters, since a bracket matches just one.
        if (inBracket || lower == upper || lower.length() != 1 || upper.length() != 1)
            result += c;
        else
            result += "[" + lower + upper + "]";
    }
    return result;
}

} // namespace

wxString CaseBlindFilter(const wxString& filter)
{
    // Without a '|' the whole text is a list of patterns.
    const bool described = filter.find('|') != wxString::npos;
    wxString result;
    // Empty parts are returned too; dropping one would shift the later parts between description
    // and pattern.
    wxStringTokenizer parts(filter, "|", wxTOKEN_RET_EMPTY_ALL);
    for (int index = 0; parts.HasMoreTokens(); ++index) {
        const wxString part = parts.GetNextToken();
        if (index > 0)
            result += "|";
        // In "Text|*.txt" index 0 is copied as a description and index 1 is rewritten.
        if (described && index % 2 == 0) {
            result += part;
            continue;
        }
        wxStringTokenizer patterns(part, ";", wxTOKEN_RET_EMPTY_ALL);
        for (bool first = true; patterns.HasMoreTokens(); first = false) {
            if (!first)
                result += ";";
            result += CaseBlindPattern(patterns.GetNextToken());
        }
    }
    return result;
}
