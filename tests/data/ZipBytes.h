#pragma once

#include <wx/string.h>

#include <string>

// A ZIP archive with one entry, as bytes. stored: no compression, so that a
// test can change a byte of the content and get a checksum error.
std::string MakeZip(const std::string& content, const wxString& entryName = "data.txt", bool stored = false);
// A ZIP archive without entries.
std::string MakeEmptyZip();

// The content of the first entry of the archive at path and its name;
// entryCount counts every entry. Empty when the file is no archive.
struct ZipContent
{
    std::string bytes;
    wxString name;
    int entryCount = 0;
};
ZipContent ReadZip(const wxString& path);
