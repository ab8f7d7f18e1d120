#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// The options of one StarDict import, read once from the import dialog.
struct StarDictOptions
{
    wxString ignore;      // texts to ignore, separated with ";"
    wxString ignoreStart; // line starts to ignore, separated with ";"
    bool ignoreFirstWordInTranslation = false;
    bool changeForeignIfSimilar = false;
    bool ignoreFirstWordInLine = false;
    bool ignoreRoundBrackets = false;
    bool ignoreSquareBrackets = false;
    bool ignoreCurlyBrackets = false;
    bool ignoreAngleBrackets = false;
    wxString ignoreTill;
    bool foreignToLower = false;
    bool translationToLower = false;
    bool ignoreExpressions = true;
    bool applyToForeign = false;

    // A list text cut at every ";"; empty pieces are dropped, none is trimmed.
    static wxArrayString SplitList(const wxString& text);
};
