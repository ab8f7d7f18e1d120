#pragma once

#include <wx/string.h>

// A file dialog's wildcard ("Text|*.txt;*.csv|...") whose patterns match
// whatever the letter case of a name: GTK's file chooser matches its globs
// case-sensitively, so "*.idx" would not list "CZECH.IDX". Each letter of a
// pattern becomes a bracket of its two cases ("*.[iI][dD][xX]"); the
// descriptions stay as they are.
wxString CaseBlindFilter(const wxString& filter);
