#pragma once

#include "data/CourseFileTarget.h"

class CourseRecords;
class CourseSettings;
class LearningOrders;

// The course's parts as a course file's reader fills them: the records take
// the file's texts as they are, the settings its setting lines, and the
// learning orders follow each word and entry added.
class CourseFileLoad final : public CourseFileTarget
{
public:
    CourseFileLoad(CourseSettings& settings, CourseRecords& records, LearningOrders& orders)
        : m_settings(settings), m_records(records), m_orders(orders)
    {
    }

    void ReadSettingLine(wxChar section, const wxString& text) override;
    int ReadWord(const RecordFields& fields) override;
    void ReadNative(int wordId, const RecordFields& fields) override;
    void ReadExpression(int wordId, const RecordFields& fields) override;
    void ReadGroup(int wordId, const RecordFields& fields) override;

private:
    CourseSettings& m_settings;
    CourseRecords& m_records;
    LearningOrders& m_orders;
};
