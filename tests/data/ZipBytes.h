#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

// A ZIP archive with one entry, as bytes. stored: no compression, so that a
// test can change a byte of the content and get a checksum error.
std::string MakeZip(const std::string& content, const wxString& entryName = "data.txt", bool stored = false);
// A ZIP archive without entries.
std::string MakeEmptyZip();

// A ZIP archive of several entries in this order; a name ending in "/" is a folder.
struct ZipEntryBytes
{
    wxString name;
    std::string content;
};
std::string MakeZipOf(const std::vector<ZipEntryBytes>& entries);
// The archive of one "data.txt" entry holding head, count times block, then
// tail, built without holding the whole entry in memory.
std::string MakeZipOfRepeats(const std::string& head, const std::string& block, size_t count,
                             const std::string& tail);

// The content of the first entry of the archive at path and its name;
// entryCount counts every entry. Empty when the file is no archive.
struct ZipContent
{
    std::string bytes;
    wxString name;
    int entryCount = 0;
};
ZipContent ReadZip(const wxString& path);
