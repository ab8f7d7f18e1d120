#include "data/CourseText.h"
#include "data/text/Utf8Text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

const std::string Replacement = "\xEF\xBF\xBD";

std::string Hex(const std::string& bytes)
{
    std::string text;
    char byte[4];
    for (const unsigned char c : bytes) {
        std::snprintf(byte, sizeof byte, "%02X ", c);
        text += byte;
    }
    return text;
}

// Every conversion writes U+FFFD for what UTF-8 cannot carry.
TEST(Utf8Text, WritesReplacementForWhatUtf8CannotCarry)
{
    const struct
    {
        std::wstring text;
        std::string bytes;
    } cases[] = {
        {L"a\u00E9\u20AC\U0001F600\U0010FFFF", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
        {std::wstring(L"a") + wchar_t(0xD800) + L"b" + wchar_t(0xDFFF), "a" + Replacement + "b" + Replacement},
        {std::wstring(1, wchar_t(0x110000)) + wchar_t(0x13FFFF) + wchar_t(0x7FFFFFFF),
         Replacement + Replacement + Replacement},
        {L"one\nline", "one\nline"},
    };
    for (const auto& c : cases) {
        const wxString text(c.text);
        EXPECT_EQ(Hex(ToUtf8(text)), Hex(c.bytes));
        std::string appended = "x";
        AppendUtf8(appended, text, false);
        EXPECT_EQ(Hex(appended), Hex("x" + c.bytes));
        size_t length = 0;
        for (const wchar_t cp : c.text)
            length += Utf8Length(static_cast<unsigned>(cp));
        EXPECT_EQ(length, c.bytes.size()) << Hex(c.bytes);
    }
}

// Bytes that are not valid UTF-8 read as U+FFFD: a sequence in the toolkit's
// range as one, any other byte that starts none as one each.
TEST(Utf8Text, ReadsReplacementForWhatIsNotValid)
{
    const struct
    {
        std::string bytes;
        std::wstring text;
    } cases[] = {
        {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", L"a\u00E9\u20AC\U0001F600"},
        {"\xED\xA0\x80", L"\xFFFD"},             // a surrogate
        {"\xF4\x90\x80\x80z", L"\xFFFD" L"z"},  // beyond U+10FFFF
        {"\x80z", L"\xFFFD" L"z"},              // a lone continuation byte
        {"\xC3", L"\xFFFD"},                     // cut short
        {"\xE2\x82z", L"\xFFFD\xFFFD" L"z"},
        {"\xC0\xAF", L"\xFFFD\xFFFD"},           // overlong
        {"\xF8\x88\x80\x80\x80", L"\xFFFD\xFFFD\xFFFD\xFFFD\xFFFD"},
        {"\xFF\xFE", L"\xFFFD\xFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(FromUtf8(c.bytes) == wxString(c.text)) << Hex(c.bytes);
        // A file holds the same characters, in valid UTF-8.
        std::string written = "x";
        AppendAsUtf8(written, c.bytes + "\n" + c.bytes, true);
        EXPECT_EQ(Hex(written), Hex("x" + ToUtf8(wxString(c.text)) + " " + ToUtf8(wxString(c.text))));
        std::string kept;
        AppendAsUtf8(kept, c.bytes + "\n", false);
        EXPECT_EQ(Hex(kept), Hex(ToUtf8(wxString(c.text)) + "\n"));
    }
}

} // namespace
