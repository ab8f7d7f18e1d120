#pragma once

#include <wx/string.h>

// Character references of HTML and XML markup: "&name;", "&#N;" and "&#xN;".
// Dictionaries also write a numeric one with its ampersand escaped once more
// ("&amp;#8222;"); that too is taken as the reference it stands for.

// Where the character reference that starts at the "&" at begin ends, past
// its ";"; nullptr when no reference starts there. A name need not be known.
const wxChar* CharacterReferenceEnd(const wxChar* begin, const wxChar* end);

// Replaces the references whose character is known by that character.
// References to a control character, to ";" or to "," stay as written, so
// that decoding never makes a line end or a separator.
void DecodeCharacterReferences(wxString& text);
