#include "dictionary/core/ImportText.h"

void BlankControls(wxString& text)
{
    for (wxString::iterator it = text.begin(); it != text.end(); ++it) {
        const wxUniChar c = *it;
        if (c < 0x20 || (c >= 0x7f && c <= 0x9f))
            *it = ' ';
    }
}

bool IsBlank(const wxString& text)
{
    // The toolkit's trim: ASCII white space only, the no-break space is text.
    wxString rest(text);
    return rest.Trim(false).empty();
}

wxArrayString SplitPieces(const wxString& text, const wxString& separators)
{
    wxArrayString pieces;
    size_t start = 0;
    const size_t length = text.length();
    const wchar_t* const chars = text.wc_str();
    const wchar_t* const marks = separators.wc_str();
    const size_t markCount = separators.length();
    const auto isMark = [&](wchar_t c) {
        for (size_t k = 0; k < markCount; ++k) {
            if (marks[k] == c)
                return true;
        }
        return false;
    };
    for (size_t i = 0; i <= length; ++i) {
        if (i == length || isMark(chars[i])) {
            if (i > start)
                pieces.Add(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}
