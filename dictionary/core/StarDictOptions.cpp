#include "dictionary/core/StarDictOptions.h"

#include "dictionary/core/ImportText.h"

wxArrayString StarDictOptions::SplitList(const wxString& text)
{
    return SplitPieces(text, ";");
}
