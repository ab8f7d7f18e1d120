#include "dictionary/core/StarDictOptions.h"

wxArrayString StarDictOptions::SplitList(const wxString& text)
{
    wxArrayString pieces;
    size_t start = 0;
    while (start <= text.length()) {
        size_t end = text.find(';', start);
        if (end == wxString::npos)
            end = text.length();
        if (end > start)
            pieces.Add(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}
