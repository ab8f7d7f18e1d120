/*
 * Checks total and session times from one table, formatting each duration both ways: the total
 * splits off whole days, the session lets its hours run past 24.
 */
#include "learn/core/LearningTimeText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const int64_t Second = 1000;
const int64_t Hour = 3600 * Second;
const int64_t Day = 24 * Hour;

} // namespace

TEST(LearningTimeText, TotalAndSessionTimes)
{
    struct Case
    {
        int64_t milliseconds;
        const char* daysWord;
        const char* total;
        const char* session;
    };
    // Part seconds are dropped and negative times show as zero; 1234 days give 1234 * 24 = 29616
    // session hours. Percent signs in the day word come out unchanged.
    const std::vector<Case> cases = {
        {0, "day(s)", "0 day(s) 00:00:00", "00:00:00"},
        {Day + 2 * Hour + 3 * 60 * Second + 4 * Second, "day(s)", "1 day(s) 02:03:04", "26:03:04"},
        {26 * Hour, "day(s)", "1 day(s) 02:00:00", "26:00:00"},
        {1234 * Day + 999, "day(s)", "1234 day(s) 00:00:00", "29616:00:00"},
        {-5 * Second, "day(s)", "0 day(s) 00:00:00", "00:00:00"},
        {Day, "100% days %H", "1 100% days %H 00:00:00", "24:00:00"},
        {2 * Day, "Tag(e)", "2 Tag(e) 00:00:00", "48:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatTotalTime(c.milliseconds, c.daysWord), c.total) << c.milliseconds;
        EXPECT_EQ(FormatSessionTime(c.milliseconds), c.session) << c.milliseconds;
    }
}
