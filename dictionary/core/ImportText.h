#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// Text rules shared by the StarDict and the CSV imports.

// Turns every control character (C0, DEL and C1) into a space: line ends and
// TABs would break the course file's lines and the export's columns.
void BlankControls(wxString& text);

// The bytes decoded as the toolkit's strict UTF-8 (wxString::FromUTF8):
// bytes that are not valid UTF-8 give an empty text.
wxString StrictUtf8(const char* bytes, size_t length);

// Whether the text holds nothing but white space: no text for the course.
bool IsBlank(const wxString& text);

// The text cut at every character of separators; empty pieces are dropped,
// none is trimmed.
wxArrayString SplitPieces(const wxString& text, const wxString& separators);
