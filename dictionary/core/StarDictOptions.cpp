/*
 * Cuts an option's list text into its pieces, working on UTF-8 bytes.
 */
#include "dictionary/core/StarDictOptions.h"

#include "data/CourseText.h"
#include "dictionary/core/ImportText.h"

#include <string>
#include <string_view>
#include <vector>

wxArrayString StarDictOptions::SplitList(const wxString& text)
{
    const std::string bytes = ToUtf8(text);
    // These views own no text: bytes must outlive them.
    std::vector<std::string_view> pieces;
    SplitPiecesUtf8(bytes, ";", pieces);
    wxArrayString list;
    for (const std::string_view piece : pieces)
        list.Add(FromUtf8(piece));
    return list;
}
