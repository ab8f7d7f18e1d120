#pragma once

#include <wx/string.h>

#include <cstdint>
#include <string>

// Reads at most limit bytes from the start of a file into bytes, in blocks.
// False when the file cannot be opened or a read fails; a file that ends early
// gives what it holds. Logs nothing: callers report the path themselves.
bool ReadFileBytes(const wxString& path, std::string& bytes, uint64_t limit = UINT64_MAX);
