/*
 * Checks how CaseBlindFilter turns each letter of a pattern into a bracket of both its cases.
 */
#include "widgets/CaseBlindFilter.h"

#include <gtest/gtest.h>

TEST(CaseBlindFilter, EveryPatternMatchesBothCases)
{
    // Descriptions come back unchanged even when they quote a pattern, and so do digits, stars and
    // letters already in brackets.
    const struct
    {
        const char* filter;
        const char* blind;
    } cases[] = {
        {"Dictionary|*.tml", "Dictionary|*.[tT][mM][lL]"},
        {"All supported|*.idx;*.csv|StarDict files (*.idx)|*.idx|CSV files (*.csv)|*.csv",
         "All supported|*.[iI][dD][xX];*.[cC][sS][vV]|StarDict files (*.idx)|*.[iI][dD][xX]|"
         "CSV files (*.csv)|*.[cC][sS][vV]"},
        {"*.txt", "*.[tT][xX][tT]"},
        {"Any|*", "Any|*"},
        {"Odd|*.d2;*.[ab]z", "Odd|*.[dD]2;*.[ab][zZ]"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaseBlindFilter(c.filter), c.blind) << c.filter;
}
