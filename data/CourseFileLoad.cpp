/*
 * Hands each record of a course file on to the part of the course that keeps it. ReadWord gives
 * back the id that the reader passes to the methods for attached records; for id 0 or an empty
 * text these add nothing.
 */
#include "data/CourseFileLoad.h"

#include "data/CourseRecords.h"
#include "data/CourseSettings.h"
#include "data/IntText.h"
#include "data/LearningOrders.h"
#include "data/RecordFields.h"

void CourseFileLoad::ReadSettingLine(wxChar section, const wxString& text)
{
    m_settings.ParseSettingLine(section, text, false);
}

int CourseFileLoad::ReadWord(const RecordFields& fields)
{
    const std::string_view text = fields.Get('F');
    if (text.empty())
        return 0; // the records after it have no word to attach to
    const int words = m_records.LastWordId();
    int wordId = 0;
    m_records.LoadWord(text, fields.Get('s'), wordId);
    // The ids that LoadWord has just given. With 7 words stored, a new word gives the range 8 to
    // 8, and one already known gives 8 to 7, which is empty.
    m_orders.AddWords(words + 1, m_records.LastWordId());
    return wordId;
}

void CourseFileLoad::ReadNative(int wordId, const RecordFields& fields)
{
    const std::string_view text = fields.Get('N');
    if (wordId == 0 || text.empty())
        return;
    // An entry without an "l" line counts as one to learn.
    const bool toLearn = !fields.Has('l') || ReadIntFromBytes(fields.Get('l')) != 0;
    const int natives = m_records.LastNativeId();
    m_records.LoadNative(wordId, text, toLearn, ReadIntFromBytes(fields.Get('r')), ReadIntFromBytes(fields.Get('w')));
    m_orders.AddNatives(natives + 1, m_records.LastNativeId());
}

void CourseFileLoad::ReadExpression(int wordId, const RecordFields& fields)
{
    const std::string_view text = fields.Get('E');
    if (wordId != 0 && !text.empty())
        m_records.LoadExpression(wordId, text, fields.Get('t'));
}

void CourseFileLoad::ReadGroup(int wordId, const RecordFields& fields)
{
    const std::string_view name = fields.Get('G');
    if (wordId != 0 && !name.empty())
        m_records.SetWordGroup(wordId, name, true);
}
