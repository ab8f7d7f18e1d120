#include "data/CourseFileReader.h"

#include "data/CData.h"
#include "data/Utf8Text.h"
#include "data/ZipLineReader.h"

namespace {

bool IsRecordTag(unsigned char tag)
{
    return tag == 'O' || tag == 'F' || tag == 'N' || tag == 'E' || tag == 'G';
}

} // namespace

CourseFileReader::CourseFileReader(CData& data) : m_data(data), m_lines(*this)
{
}

bool CourseFileReader::ReadFile(const wxString& path)
{
    return Finish(ZipLineReader::ReadFile(path, m_lines));
}

bool CourseFileReader::ReadArchive(wxInputStream& archive)
{
    return Finish(ZipLineReader::Read(archive, m_lines));
}

bool CourseFileReader::ReadEntry(const char* bytes, size_t length)
{
    m_lines.Feed(bytes, length);
    return Finish(!m_lines.HasBytesAfterLastLine() && !m_lines.CutLongLine());
}

bool CourseFileReader::Finish(bool complete)
{
    CompleteRecord();
    m_fields.Clear();
    m_record = 0;
    return complete;
}

void CourseFileReader::OnLine(unsigned char tag, const char* text, size_t length)
{
    if (IsRecordTag(tag)) {
        CompleteRecord();
        m_fields.Clear();
        m_record = tag;
    }
    if (m_record == 'O') {
        DecodeUtf8(text, length, m_settingLine);
        m_data.ParseSettingLine(static_cast<wxChar>(tag), m_settingLine, false);
    } else {
        m_fields.Set(tag, text, length);
    }
}

void CourseFileReader::CompleteRecord()
{
    switch (m_record) {
    case 'F':
        m_data.LoadWordRecord(m_fields, m_word);
        break;
    case 'N':
        m_data.LoadNativeRecord(m_word, m_fields);
        break;
    case 'E':
        m_data.LoadExpressionRecord(m_word, m_fields);
        break;
    case 'G':
        m_data.LoadGroupRecord(m_word, m_fields);
        break;
    default:
        break;
    }
}
