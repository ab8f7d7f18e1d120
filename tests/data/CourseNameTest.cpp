/*
 * Runs one table of typed names through three functions that cut them down: PlainCourseName keeps
 * the last path part, NewCourseName also drops ".tml", and CourseNameFromInput drops other
 * extensions too.
 */
#include "data/CourseName.h"

#include <gtest/gtest.h>

TEST(CourseName, OneRuleForEveryTypedName)
{
    const struct
    {
        const char* typed;
        const char* plain; // PlainCourseName
        const char* fresh; // NewCourseName
        const char* imported; // CourseNameFromInput
    } cases[] = {
        {"Words", "Words", "Words", "Words"},
        {"  Words.tml  ", "Words.tml", "Words", "Words"},
        {"Words .tml", "Words .tml", "Words", "Words"},
        {"dir/ Words", "Words", "Words", "Words"},
        {"C:\\dir\\ Words.txt ", "Words.txt", "Words.txt", "Words"},
        {"my.words", "my.words", "my.words", "my"},
        {"dir/", "", "", ""},
        {"..", "", "", ""},
        {"a/.", "", "", ""},
        {".tml", ".tml", "", ""},
        {"..tml", "..tml", "", ""},
        {"   ", "", "", ""},
    };
    // "..tml" shows the order: without ".tml" a lone "." is left, which names no course, so the
    // result is empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(PlainCourseName(c.typed), c.plain);
        EXPECT_EQ(NewCourseName(c.typed), c.fresh);
        EXPECT_EQ(CourseNameFromInput(c.typed), c.imported);
    }
    EXPECT_EQ(CoursePath("/home/x/dict/", "Words"), "/home/x/dict/Words.tml");
    // A zero character spoils the whole name; the result is not "a".
    wxString zero("a");
    zero += wxUniChar(0);
    EXPECT_EQ(PlainCourseName(zero), "");
}
