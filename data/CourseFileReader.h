#pragma once

#include "data/LineSplitter.h"
#include "data/RecordFields.h"

#include <wx/string.h>

class CData;
class wxInputStream;

// Reads the lines of a course file into a course that the caller has emptied.
// Five tags open a record ("O" settings, "F" word, "N" native entry, "E"
// expression, "G" membership); every other line is a field of the record
// opened last, and a line of the "O" record is a setting line.
class CourseFileReader : private LineSplitter::Handler
{
public:
    explicit CourseFileReader(CData& data);

    // Each returns true when the data was read to its end; what was read
    // before a failure stays in the course either way.
    bool ReadFile(const wxString& path);
    bool ReadArchive(wxInputStream& archive);
    // The bytes of the archive's entry.
    bool ReadEntry(const char* bytes, size_t length);

private:
    void OnLine(unsigned char tag, const char* text, size_t length) override;
    void CompleteRecord();
    bool Finish(bool complete);

    CData& m_data;
    LineSplitter m_lines;
    RecordFields m_fields;
    wxString m_settingLine;
    unsigned char m_record = 0; // tag of the open record, 0 before the first
    int m_word = 0;             // the word that records attach to, 0 for none
};
