#include "data/WrapText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A font in which every character is ten pixels wide; the measured lines are
// recorded so that the test can see each one is measured once, whole.
struct FixedFont
{
    int pixelsPerChar = 10;
    std::vector<wxString> measured;

    LineWidthMeasure Measure()
    {
        return [this](const wxString& line) {
            measured.push_back(line);
            return static_cast<int>(line.length()) * pixelsPerChar;
        };
    }
};

wxString Visible(wxString text)
{
    text.Replace("\n", "|");
    return text;
}

} // namespace

TEST(WrapText, CutsAtTheSpacesNearestTheTargets)
{
    struct Case
    {
        const char* why;
        const char* text;
        int windowWidth;
        const char* wrapped;
    };
    const std::vector<Case> cases = {
        // 19 characters measured at 190 px against 76 px: n = 2, targets 6 and 12.
        {"four words at two and a half widths", "aaaa bbbb cccc dddd", 86, "aaaa|bbbb cccc|dddd"},
        {"narrower than the window", "aaaa bbbb", 101, "aaaa bbbb"},
        {"exactly as wide as the available width", "ab cd", 60, "ab|cd"},
        {"a line without spaces", "abcdefghijklmnopqrstuvwxyz", 30, "abcdefghijklmnopqrstuvwxyz"},
        {"full width 10: nothing available", "aa bb cc dd", 10, "aa bb cc dd"},
        {"full width below 10", "aa bb cc dd", 4, "aa bb cc dd"},
        {"full width 0", "aa bb", 0, "aa bb"},
        {"negative width", "aa bb", -20, "aa bb"},
        {"empty text", "", 50, ""},
        {"line feeds only", "\n\n\n", 50, ""},
        {"empty lines dropped", "\naa bb\n\n\ncc dd\n", 200, "aa bb|cc dd"},
        {"each line on its own", "aaaa bbbb\ncc dd", 60, "aaaa|bbbb|cc|dd"},
        // 6 characters at 60 px against 10 px: n = 6, every target 0; the
        // leading space goes first, then the first space left.
        {"very narrow window with a leading space", " ab cd", 20, "|ab|cd"},
        // n = 1, target 4: the backward look stops at position 1.
        {"the first character is never taken backward", " abcdefgh", 80, " abcdefgh"},
        // n = 2, targets 6 and 12: the second looks back only to position 4,
        // as far as its 8 forward positions allow; the space at 3 stays.
        {"the backward look is bounded by the forward one", "abc d efghijklmnopqr", 110, "abc d|efghijklmnopqr"},
        {"a later cut never takes an earlier break", "a bcdefghijklmnopqrs", 50, "a|bcdefghijklmnopqrs"},
        {"a second cut point that finds no space", "abc def", 45, "abc|def"},
        {"forward first in each step", "a bc de", 60, "a bc|de"},
        {"every cut point finds its own space", "ab cd ef", 50, "ab|cd|ef"},
    };
    for (const Case& c : cases) {
        FixedFont font;
        wxString text = c.text;
        WrapText(text, c.windowWidth, font.Measure());
        EXPECT_EQ(Visible(text), c.wrapped) << c.why;
    }
}

TEST(WrapText, MeasuresEachLineOnceAndNeverItsPieces)
{
    FixedFont font;
    wxString text = "aaaa bbbb cccc dddd\n\nee ff";
    WrapText(text, 86, font.Measure());
    EXPECT_EQ(font.measured, (std::vector<wxString>{"aaaa bbbb cccc dddd", "ee ff"}));
}
