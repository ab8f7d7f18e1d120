/*
 * Turns the lines of a course file into records and hands each to the target once it is complete.
 * OnLine gathers fields until the next record tag arrives, so a record goes out when its successor
 * begins, and Finish sends the last one. The id that ReadWord returns stays in m_word and goes
 * with the records that follow, until the next word. Guarded wraps each way of reading so that
 * they all end alike.
 */
#include "data/CourseFileReader.h"

#include "data/CourseFileTarget.h"
#include "data/ZipLineReader.h"
#include "data/text/Utf8Text.h"

#include <new>

namespace {

bool IsRecordTag(unsigned char tag)
{
    return tag == 'O' || tag == 'F' || tag == 'N' || tag == 'E' || tag == 'G';
}

} // namespace

const char* const CourseFileReader::EntryName = "data.txt";

CourseFileReader::CourseFileReader(CourseFileTarget& target) : m_target(target), m_lines(*this)
{
}

// Running out of memory ends the reading; the course keeps what was read.
template <typename Read>
bool CourseFileReader::Guarded(const Read& read)
{
    try {
        const bool complete = read();
        return Finish(complete);
    } catch (const std::bad_alloc&) {
        m_record = 0; // the open record is not completed: memory is short
        m_damaged = true;
        try {
            m_fields.Clear();
        } catch (const std::bad_alloc&) {
        }
        return false;
    }
}

bool CourseFileReader::ReadFile(const wxString& path)
{
    return Guarded([&] { return ZipLineReader::ReadFile(path, m_lines, EntryName); });
}

bool CourseFileReader::ReadArchive(wxInputStream& archive)
{
    return Guarded([&] { return ZipLineReader::Read(archive, m_lines, EntryName); });
}

bool CourseFileReader::ReadEntry(const char* bytes, size_t length)
{
    return Guarded([&] {
        m_lines.Feed(bytes, length);
        return !m_lines.HasBytesAfterLastLine() && !m_lines.CutLongLine();
    });
}

bool CourseFileReader::Finish(bool complete)
{
    CompleteRecord();
    m_fields.Clear();
    m_record = 0;
    return complete && !m_damaged;
}

void CourseFileReader::OnLine(unsigned char tag, const char* text, size_t length)
{
    if (m_full)
        return;
    if (IsRecordTag(tag)) {
        // The open record still lies in the fields, so it goes out before they are cleared for the
        // new one.
        CompleteRecord();
        m_fields.Clear();
        m_record = tag;
        if (m_full)
            return;
    }
    // The "O" line itself goes this way too, with its own tag as the section.
    if (m_record == 'O') {
        if (!DecodeUtf8(text, length, m_settingLine))
            m_damaged = true;
        m_target.ReadSettingLine(static_cast<wxChar>(tag), m_settingLine);
    } else if (!m_fields.Set(tag, text, length)) {
        m_damaged = true;
    }
}

// Counts a record against the bounds; false when it must be dropped.
bool CourseFileReader::TakeRecord()
{
    if (m_records >= MaxRecords) {
        m_full = true;
        m_damaged = true;
        return false;
    }
    // The count is kept by word id, so a word that comes up a second time goes on from where its
    // count stood.
    if (m_record != 'F') {
        const auto word = static_cast<size_t>(m_word);
        if (word >= m_wordRecords.size())
            m_wordRecords.resize(word + 1);
        if (m_wordRecords[word] >= MaxRecordsPerWord) {
            m_damaged = true;
            return false;
        }
        ++m_wordRecords[word];
    }
    ++m_records;
    return true;
}

void CourseFileReader::CompleteRecord()
{
    // Attached records are dropped uncounted while no word is current: before the first word, and
    // after a word record that gave id 0.
    if (m_record == 'O' || m_record == 0 || (m_record != 'F' && m_word == 0) || !TakeRecord())
        return;
    switch (m_record) {
    case 'F':
        m_word = m_target.ReadWord(m_fields);
        break;
    case 'N':
        m_target.ReadNative(m_word, m_fields);
        break;
    case 'E':
        m_target.ReadExpression(m_word, m_fields);
        break;
    case 'G':
        m_target.ReadGroup(m_word, m_fields);
        break;
    default:
        break;
    }
}
