#pragma once

#include <wx/string.h>

#include <string_view>

// Reads a decimal integer the way settings and course numbers are read: leading
// white space, an optional sign, then digits up to the first non-digit. Anything
// else reads as 0; values beyond the int range are clamped.
int ReadInt(const wxString& text);
// The same for the bytes of a text.
int ReadIntFromBytes(std::string_view text);

// The decimal text of a number ("%d").
wxString IntToText(int value);
