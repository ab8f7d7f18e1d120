#include "dictionary/core/ImportText.h"

#include <wx/strconv.h>

#include <vector>

void BlankControls(wxString& text)
{
    for (wxString::iterator it = text.begin(); it != text.end(); ++it) {
        const wxUniChar c = *it;
        if (c < 0x20 || (c >= 0x7f && c <= 0x9f))
            *it = ' ';
    }
}

wxString StrictUtf8(const char* bytes, size_t length)
{
    // The toolkit's call converts twice, once only to measure: a text has no
    // more characters than bytes, so one pass into a buffer of that size.
    static thread_local std::vector<wchar_t> buffer;
    if (length == 0)
        return wxString();
    if (buffer.size() < length + 1)
        buffer.resize(length + 1);
    const size_t count = wxMBConvUTF8().ToWChar(buffer.data(), buffer.size(), bytes, length);
    if (count == wxCONV_FAILED)
        return wxString();
    return wxString(buffer.data(), count);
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
