// The course files' members, which the course files answer, the web
// address, and the records as the course file holds them.
#include "data/CData.h"
#include "data/IntText.h"
#include "data/LineWriter.h"
#include "data/RecordFields.h"
#include "data/UserInterface.h"

#include <wx/translation.h>

wxString CData::GetDictFolder() const
{
    return m_courseFiles.GetDictFolder();
}

int CData::ListCourses(wxArrayString& names) const
{
    return m_courseFiles.ListCourses(names);
}

bool CData::ImportCourse(const wxString& path)
{
    return m_courseFiles.ImportCourse(path);
}

void CData::RemoveStaleTemporaries() const
{
    m_courseFiles.RemoveStaleTemporaries();
}

void CData::LoadCourse()
{
    m_courseFiles.LoadCourse();
}

bool CData::SaveCourse()
{
    return m_courseFiles.SaveCourse();
}

bool CData::SaveCourseAs(const wxString& name)
{
    return m_courseFiles.SaveCourseAs(name);
}

wxString CData::CourseName() const
{
    return m_courseFiles.CourseName();
}

void CData::NameCourse(const wxString& name)
{
    m_courseFiles.NameCourse(name);
}

void CData::WriteCourseLines(LineWriter& out) const
{
    m_courseFiles.WriteCourseLines(out);
}

bool CData::OpenUrl(const wxString& url)
{
    if (Ui().OpenUrl(url))
        return true;
    Ui().ShowError(_("Failed to open url") + " \"" + url + "\"");
    return false;
}

// --- course file ------------------------------------------------------------------

bool CData::LoadWordRecord(const RecordFields& fields, int& wordId)
{
    const std::string_view text = fields.Get('F');
    if (text.empty()) {
        wordId = 0; // the records after it have no word to attach to
        return false;
    }
    return Adding([&] { return m_records.LoadWord(text, fields.Get('s'), wordId); });
}

bool CData::LoadNativeRecord(int wordId, const RecordFields& fields)
{
    const std::string_view text = fields.Get('N');
    if (wordId == 0 || text.empty())
        return false;
    const bool toLearn = !fields.Has('l') || ReadIntFromBytes(fields.Get('l')) != 0;
    return Adding([&] {
        return m_records.LoadNative(wordId, text, toLearn, ReadIntFromBytes(fields.Get('r')),
                                    ReadIntFromBytes(fields.Get('w')));
    });
}

bool CData::LoadExpressionRecord(int wordId, const RecordFields& fields)
{
    const std::string_view text = fields.Get('E');
    if (wordId == 0 || text.empty())
        return false;
    m_records.LoadExpression(wordId, text, fields.Get('t'));
    return true;
}

void CData::LoadGroupRecord(int wordId, const RecordFields& fields)
{
    const std::string_view bytes = fields.Get('G');
    if (wordId == 0 || bytes.empty())
        return;
    SetWordGroup(wordId, bytes, true);
}

void CData::WriteRecordLines(LineWriter& out) const
{
    m_records.WriteRecords(out);
}

bool CData::IsEmpty() const
{
    return m_records.WordCount() == 0;
}
