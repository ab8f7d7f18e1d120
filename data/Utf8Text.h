#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>

class wxOutputStream;

// Decodes strict UTF-8 (no overlong forms, surrogates or code points beyond
// U+10FFFF). Returns false and leaves out empty when the bytes are not UTF-8.
bool DecodeUtf8(const char* bytes, size_t length, wxString& out);

// Appends the UTF-8 bytes of text; a code point that UTF-8 cannot carry
// becomes U+FFFD. With lineFeedAsSpace a line feed becomes a space, so that
// the text stays on one line of a file.
void AppendUtf8(std::string& out, const wxString& text, bool lineFeedAsSpace);

// Writes the UTF-8 bytes of text to out, without a terminating zero.
void WriteUtf8(wxOutputStream& out, const wxString& text);
