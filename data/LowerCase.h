#pragma once

#include <wx/string.h>

// Lower-casing of words that does not depend on the process locale: under the
// C locale the C library lowers only A to Z, so "Ä" and "Ж" would stay.

// The lower-case form of one character.
wchar_t LowerCaseChar(wchar_t c);
// text with every character lowered on its own.
wxString LowerCase(const wxString& text);
void MakeLowerCase(wxString& text);

// The built-in table used when the C.UTF-8 locale cannot be made: Latin,
// Greek, Cyrillic and Armenian letters; other characters stay as they are.
wchar_t LowerCaseByTable(wchar_t c);
