#pragma once

#include <wx/string.h>

#include <cstddef>

class wxInputStream;
class LineSplitter;

// Reads one entry of a ZIP archive in blocks into a line splitter. A failed
// read counts as the end of the data, and the toolkit's own complaints (bad
// checksum and the like) are kept quiet: the callers decide what the user is
// told. When the archive's directory is missing or damaged (a file cut short),
// the entries are read from their own headers in file order, so that what is
// there is still read.
class ZipLineReader
{
public:
    // No real course or settings file comes near this; a compressed bomb is
    // not inflated past it.
    static constexpr size_t MaxEntryBytes = size_t(1) << 30;

    // Reads the entry named entryName wherever it stands, or the first entry
    // when entryName is empty, feeding at most maxBytes of it. True when it
    // was read whole: the archive is sound, it holds that entry and nothing
    // else but folders, the entry ended without a read or checksum error
    // within maxBytes, its last byte ended a line and no line was cut.
    static bool Read(wxInputStream& archive, LineSplitter& lines, const wxString& entryName = wxString(),
                     size_t maxBytes = MaxEntryBytes);
    // The same for a file; false also when it cannot be opened.
    static bool ReadFile(const wxString& path, LineSplitter& lines, const wxString& entryName = wxString(),
                         size_t maxBytes = MaxEntryBytes);
};
