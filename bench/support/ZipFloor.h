#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>

// The floors of the course-file benchmarks, measured with zlib itself.

// The inflated bytes of the first entry of the ZIP archive at path.
std::string EntryBytes(const wxString& path);
// Raw deflate, as inside a ZIP entry, at zlib's default level (the toolkit's default).
std::string Deflate(const std::string& in);
// Raw inflate of in into at most size bytes.
std::string Inflate(const std::string& in, size_t size);
