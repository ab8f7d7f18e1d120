#pragma once

#include "data/DeflatedZipStream.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <functional>

class LineWriter;
class wxOutputStream;

// Writes a ZIP archive with one entry of tagged lines, deflated by
// DeflatedZipStream and stamped with the local time of writing, or with
// dosTime where it is given.
class ZipLineWriter
{
public:
    using Lines = std::function<void(LineWriter&)>;

    // Into a stream that can seek; false when any stream reported a failure,
    // with errno set to AtomicFileWriter::TooLarge when the lines were more
    // than the archive can hold.
    static bool Write(wxOutputStream& out, const wxString& entryName, const Lines& lines, uint32_t dosTime = 0,
                      size_t bufferBytes = DeflatedZipStream::DefaultBufferBytes);
    // Replaces the file at path safely (AtomicFileWriter); false after the
    // error box.
    static bool WriteFile(const wxString& path, const wxString& entryName, const Lines& lines);
};
