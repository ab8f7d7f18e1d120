#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// Reads at most limit bytes from the start of a file into bytes, in blocks.
// False when the file cannot be opened or a read fails; a file that ends early
// gives what it holds. Logs nothing: callers report the path themselves.
bool ReadFileBytes(const wxString& path, std::string& bytes, uint64_t limit = UINT64_MAX);
// The same into a buffer of the bytes' size that is not cleared before it
// is read into, so that a big file's bytes are written once.
bool ReadFileBytes(const wxString& path, std::unique_ptr<char[]>& bytes, size_t& size, uint64_t limit = UINT64_MAX);
