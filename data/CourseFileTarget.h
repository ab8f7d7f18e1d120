#pragma once

#include <wx/string.h>

class RecordFields;

// What a course file's reader fills, record by record in the file's order:
// the setting lines of the "O" record, then each word and the records that
// attach to it. A word id of 0 names no word.
class CourseFileTarget
{
public:
    virtual void ReadSettingLine(wxChar section, const wxString& text) = 0;
    // The id of the record's word (a word read before is made current
    // again), 0 when the record holds no word.
    virtual int ReadWord(const RecordFields& fields) = 0;
    virtual void ReadNative(int wordId, const RecordFields& fields) = 0;
    virtual void ReadExpression(int wordId, const RecordFields& fields) = 0;
    virtual void ReadGroup(int wordId, const RecordFields& fields) = 0;

protected:
    ~CourseFileTarget() = default;
};
