#pragma once

#include <wx/string.h>

class wxInputStream;
class LineSplitter;

// Reads the first entry of a ZIP archive, whatever its name, in blocks into a
// line splitter. A failed read counts as the end of the data, and the
// toolkit's own complaints (bad checksum and the like) are kept quiet: the
// callers decide what the user is told.
class ZipLineReader
{
public:
    // True when the entry was read to its end: the archive had an entry, it
    // ended without a read or checksum error, its last byte ended a line and
    // no line was cut.
    static bool Read(wxInputStream& archive, LineSplitter& lines);
    // The same for a file; false also when it cannot be opened.
    static bool ReadFile(const wxString& path, LineSplitter& lines);
};
