/*
 * Runs SpellingCheck::Of on pairs of typed text and target and compares the five fields it
 * returns. A single table holds each input with its full expected result, and one loop feeds the
 * rows through the call. Read together, the rows show which outcome wins: a text that was cut back
 * is red even if help was asked for, reaching the target is green, help alone is blue and a plain
 * correct beginning is black.
 */
#include "learn/core/SpellingCheck.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Colour = SpellingCheck::Colour;

// Gives the colour as a word, so that a failed comparison prints "red" against "blue" and not two
// bare numbers. The "?" after the switch is reached only by a value outside the four enumerators.
const char* Name(Colour colour)
{
    switch (colour) {
    case Colour::Black:
        return "black";
    case Colour::Blue:
        return "blue";
    case Colour::Red:
        return "red";
    case Colour::Green:
        return "green";
    }
    return "?";
}

} // namespace

TEST(SpellingCheck, EveryKindOfChange)
{
    struct Case
    {
        const char* why;
        const wchar_t* typed;
        const wchar_t* target;
        const wchar_t* text;
        Colour colour;
        // Set when a space stood where help could be given: "ice c " becomes "ice cr". It can be
        // set without a letter being added, as "hx " loses its wrong x and comes back as "h".
        bool helped;
        bool cutBack;
        // Not the same as text being equal to target: "hausx" is cut back to "haus", which is the
        // target, yet it stays red and not completed.
        bool completed;
    };
    const std::vector<Case> cases = {
        {"a correct beginning", L"hau", L"haus", L"hau", Colour::Black, false, false, false},
        {"the last letter completes", L"haus", L"haus", L"haus", Colour::Green, false, false, true},
        {"a wrong letter is removed", L"hax", L"haus", L"ha", Colour::Red, false, true, false},
        {"letter case counts", L"H", L"haus", L"", Colour::Red, false, true, false},
        {"a space first brings the first letter", L" ", L"Haus", L"H", Colour::Blue, true, false, false},
        {"help for the last letter completes", L"hau ", L"haus", L"haus", Colour::Green, true, false, true},
        {"help after a wrong letter is cut back", L"hx ", L"haus", L"h", Colour::Red, true, true, false},
        {"a space beyond the target gets no help", L"haus ", L"haus", L"haus", Colour::Red, false, true, false},
        {"anything after the complete word", L"hausx", L"haus", L"haus", Colour::Red, false, true, false},
        {"a paste longer than the target is cut back", L"hausboot", L"haus", L"haus", Colour::Red, false, true,
         false},
        {"a paste of the target completes", L"ice cream", L"ice cream", L"ice cream", Colour::Green, false, false,
         true},
        // A space that agrees with the target's space is an ordinary letter.
        {"the target's own space", L"ice ", L"ice cream", L"ice ", Colour::Black, false, false, false},
        {"a multi-word phrase typed whole", L"ice cream", L"ice cream", L"ice cream", Colour::Green, false, false,
         true},
        {"help at a space that differs", L"ice c ", L"ice cream", L"ice cr", Colour::Blue, true, false, false},
        {"a trailing space in the target", L"abc ", L"abc ", L"abc ", Colour::Green, false, false, true},
        {"deleting back to a correct beginning", L"ic", L"ice cream", L"ic", Colour::Black, false, false, false},
        {"no target: everything is removed", L"a", L"", L"", Colour::Red, false, true, false},
        {"no target: a space too", L" ", L"", L"", Colour::Red, false, true, false},
        {"a wrong letter in the middle", L"hbus", L"haus", L"h", Colour::Red, false, true, false},
        {"beyond the basic plane", L"\U0001F600x", L"\U0001F600y", L"\U0001F600", Colour::Red, false, true, false},
    };
    for (const Case& c : cases) {
        const SpellingCheck check = SpellingCheck::Of(c.typed, c.target);
        EXPECT_EQ(check.text, c.text) << c.why;
        // Compares the characters of the two names, as EXPECT_EQ would compare their pointers.
        EXPECT_STREQ(Name(check.colour), Name(c.colour)) << c.why;
        EXPECT_EQ(check.helped, c.helped) << c.why;
        EXPECT_EQ(check.cutBack, c.cutBack) << c.why;
        EXPECT_EQ(check.completed, c.completed) << c.why;
    }
}
