#include "dictionary/core/TextDecoder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

struct Case
{
    const char* what;
    std::string bytes;
    const char* charset;
    const wchar_t* text;
};

TEST(TextDecoder, DecodesEveryKindOfFile)
{
    const Case cases[] = {
        {"empty", "", "UTF-8", L""},
        {"plain UTF-8", "Člověk\n", "UTF-8", L"Člověk\n"},
        {"UTF-8 mark", "\xEF\xBB\xBF\xC3\x84pfel", "UTF-8", L"Äpfel"},
        {"UTF-16 LE mark", "\xFF\xFE\x16\x04\x3D\x00\x3D\xD8\x00\xDE"s, "UTF-8", L"Ж=\U0001F600"},
        {"UTF-16 BE mark", "\xFE\xFF\x04\x16\x00\x41"s, "UTF-8", L"ЖA"},
        {"UTF-16 lone surrogate and odd byte", "\xFF\xFE\x00\xD8\x41\x00\x42"s, "UTF-8", L"\xFFFD" L"A\xFFFD"},
        {"UTF-32 LE mark", "\xFF\xFE\0\0\x16\x04\0\0\x41\0\0\0"s, "UTF-8", L"ЖA"},
        {"UTF-32 BE mark", "\0\0\xFE\xFF\0\0\x04\x16"s, "UTF-8", L"Ж"},
        {"Windows-1252", "caf\xE9 \x80 \x93q\x94", "UTF-8", L"café € “q”"},
        {"Windows-1252 undefined byte", "a\x81z", "UTF-8", L"a\x81z"},
        {"local Windows-1251", "\xCA\xEE\xF8\xEA\xE0", "CP1251", L"Кошка"},
        {"local set that cannot decode", "caf\xE9", "ANSI_X3.4-1968", L"café"},
        {"unknown local set", "caf\xE9", "NO-SUCH-SET", L"café"},
        {"UTF-8 wins over the local set", "\xC3\xA9", "CP1251", L"é"},
        {"NUL bytes", "a\0b\0"s, "UTF-8", L"a b "},
        {"UTF-16 NUL", "\xFF\xFE\x61\x00\x00\x00"s, "UTF-8", L"a "},
        {"line ends", "a\r\nb\rc\n\r\nd\r", "UTF-8", L"a\nb\nc\n\nd\n"},
        {"mark alone", "\xEF\xBB\xBF", "UTF-8", L""},
        // Files too short to tell a mark from the start of a longer one.
        {"UTF-16 LE mark alone", "\xFF\xFE", "UTF-8", L""},
        {"UTF-16 LE mark and one byte", "\xFF\xFE\0"s, "UTF-8", L"\xFFFD"},
        {"start of a UTF-8 mark", "\xEF\xBB", "UTF-8", L"\x00EF\x00BB"},
        {"start of a UTF-32 BE mark", "\0\0\xFE"s, "UTF-8", L"  \x00FE"},
    };
    for (const Case& c : cases) {
        std::string utf8 = c.bytes;
        DecodeTextToUtf8(utf8, c.charset);
        EXPECT_EQ(utf8, wxString(c.text).utf8_string()) << c.what;
    }
}

// The local set is decoded a block of lines at a time: the blocks join
// without a seam, and a bad byte in a late block still makes it Windows-1252.
TEST(TextDecoder, BigLocalTextDecodesInBlocks)
{
    std::string bytes;
    std::string expected;
    while (bytes.size() < 3 * 1024 * 1024) {
        bytes += "\xCA\xEE\xF8\xEA\xE0 \xF1\xEF\xE8\xF2\r\n";
        expected += "Кошка спит\n";
    }
    bytes += "\xCA\xEE\xF8\xEA\xE0";
    expected += "Кошка";
    std::string utf8 = bytes;
    DecodeTextToUtf8(utf8, "CP1251");
    EXPECT_TRUE(utf8 == expected);

    // 0x98 is the one byte Windows-1251 leaves undefined.
    std::string broken = bytes + "\n\x98";
    DecodeTextToUtf8(broken, "CP1251");
    EXPECT_EQ(broken.substr(0, 13), "\xC3\x8A\xC3\xAE\xC3\xB8\xC3\xAA\xC3\xA0 \xC3\xB1");
}

// A UTF-8 file is cleaned where it lies: no second copy of a big text.
TEST(TextDecoder, Utf8IsCleanedInPlace)
{
    std::string bytes(1 << 20, 'a');
    bytes[10] = '\r';
    bytes[11] = '\n';
    bytes[12] = '\0';
    const char* const before = bytes.data();
    DecodeTextToUtf8(bytes, "UTF-8");
    EXPECT_EQ(bytes.data(), before);
    EXPECT_EQ(bytes.size(), (1u << 20) - 1);
    EXPECT_EQ(bytes.substr(9, 4), "a\n a");
}

} // namespace
