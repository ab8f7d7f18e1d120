#pragma once

#include <wx/string.h>

#include <string>

// Decodes the bytes of a text file for the Groups page into UTF-8, in place
// of bytes: a byte-order mark (UTF-8, UTF-16, UTF-32; the mark itself is
// dropped), else strict UTF-8, else localCharset when it names a character
// set other than UTF-8 and decodes the bytes, else Windows-1252. A zero
// character becomes a space and CR LF and a lone CR become LF, so the text
// box shows every character. A UTF-8 file is cleaned where it lies, so a big
// text needs no second copy, let alone a wide one.
void DecodeTextToUtf8(std::string& bytes, const wxString& localCharset);

// The character set of the process locale ("UTF-8", "ANSI_X3.4-1968", ...).
wxString LocalCharset();
