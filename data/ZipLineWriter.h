#pragma once

#include "data/DeflatedZipStream.h"

#include <wx/string.h>

#include <cstddef>
#include <functional>

class LineWriter;
class wxOutputStream;

// Writes a ZIP archive with one entry of tagged lines, deflated by
// DeflatedZipStream and stamped with the local time of writing.
class ZipLineWriter
{
public:
    using Lines = std::function<void(LineWriter&)>;

    // Into a stream; false when any stream reported a failure.
    static bool Write(wxOutputStream& out, const wxString& entryName, const Lines& lines,
                      size_t chunkBytes = DeflatedZipStream::DefaultChunkBytes);
    // Replaces the file at path safely (AtomicFileWriter); false after the
    // error box.
    static bool WriteFile(const wxString& path, const wxString& entryName, const Lines& lines);
};
