#pragma once

#include "data/RecordFields.h"
#include "data/engine/LineSplitter.h"

#include <wx/string.h>

#include <cstddef>
#include <vector>

class CourseFileTarget;
class wxInputStream;

// Reads the lines of a course file into a target, a course that the caller
// has emptied.
// Five tags open a record ("O" settings, "F" word, "N" native entry, "E"
// expression, "G" membership); every other line is a field of the record
// opened last, and a line of the "O" record is a setting line.
class CourseFileReader : private LineSplitter::Handler
{
public:
    // Bounds on what a file may put into memory, far beyond any real course:
    // a small hostile file must not exhaust memory. Records past them are
    // dropped and the file counts as not read to its end.
    static constexpr size_t MaxRecords = 32 * 1000 * 1000;
    static constexpr size_t MaxRecordsPerWord = 250 * 1000; // entries, expressions and memberships

    explicit CourseFileReader(CourseFileTarget& target);

    // Each returns true when the data was read to its end; what was read
    // before a failure stays in the course either way. A line that is not
    // UTF-8 is read as empty and makes the data not read to its end; so does
    // running out of memory, which ends the reading.
    bool ReadFile(const wxString& path);
    bool ReadArchive(wxInputStream& archive);
    // The bytes of the archive's entry.
    bool ReadEntry(const char* bytes, size_t length);

    // The name of the course's entry in the archive.
    static const char* const EntryName;

private:
    template <typename Read>
    bool Guarded(const Read& read);
    void OnLine(unsigned char tag, const char* text, size_t length) override;
    void CompleteRecord();
    bool TakeRecord();
    bool Finish(bool complete);

    CourseFileTarget& m_target;
    LineSplitter m_lines;
    RecordFields m_fields;
    wxString m_settingLine;
    unsigned char m_record = 0; // tag of the open record, 0 before the first
    int m_word = 0;             // the word that records attach to, 0 for none
    bool m_damaged = false;     // something could not be read or was dropped
    bool m_full = false;        // MaxRecords reached: the rest is not read
    size_t m_records = 0;
    std::vector<size_t> m_wordRecords; // records of each word, by id
};
