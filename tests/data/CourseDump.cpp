/*
 * Turns a course into one string that tests can compare. It asks for the words by id and walks the
 * entries, expressions and groups of each one from a fresh position.
 */
#include "tests/data/CourseDump.h"

#include "data/CData.h"

std::string DumpCourse(const CData& data)
{
    wxString out;
    ForeignWord word;
    // The first id that GetWord refuses ends the dump, so words behind a gap in the ids would not
    // appear.
    for (int id = 1; data.GetWord(id, word); ++id) {
        out << FromUtf8(word.text);
        if (!word.spelling.empty())
            out << "[" << FromUtf8(word.spelling) << "]";
        LinkPosition natives;
        while (data.NextNativeOf(natives, id)) {
            NativeEntry entry;
            data.GetNative(natives.Id(), entry);
            out << " N:" << FromUtf8(entry.text) << "/" << (entry.toLearn ? 1 : 0) << "/" << entry.right << "/" << entry.wrong;
        }
        LinkPosition expressions;
        while (data.NextExpressionOf(expressions, id))
            out << " E:" << FromUtf8(data.GetExpressionText(expressions.Id())) << "="
                << FromUtf8(data.GetExpressionTranslation(expressions.Id()));
        LinkPosition groups;
        while (data.NextGroupOf(groups, id))
            out << " G:" << FromUtf8(data.GetGroupName(groups.Id()));
        out << "; ";
    }
    return out.utf8_string();
}
