#include "dictionary/core/CsvFields.h"
#include "dictionary/core/ImportText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every field a line gives, in order, until the line is used up.
std::vector<wxString> Fields(wxString line, wxUniChar separator, wxUniChar delimiter)
{
    std::vector<wxString> fields;
    while (!line.empty())
        fields.push_back(ParseCsvField(line, separator, delimiter));
    return fields;
}

std::string Show(const std::vector<wxString>& fields)
{
    std::string text;
    for (const wxString& field : fields)
        text += "[" + field.utf8_string() + "]";
    return text;
}

} // namespace

TEST(CsvFields, CutsLinesIntoFields)
{
    struct Case
    {
        const wchar_t* line;
        wchar_t separator;
        wchar_t delimiter;
        std::vector<wxString> fields;
    };
    const std::vector<Case> cases = {
        {L"a,b,c", ',', '\'', {"a", "b", "c"}},
        {L"'a,b',c", ',', '\'', {"a,b", "c"}},
        {L"\"a,b\",c", ',', '"', {"a,b", "c"}},
        {L"'a,b',c", ',', '"', {"'a", "b'", "c"}},
        {L"'it''s',x", ',', '\'', {"it's", "x"}},
        {L"\"say \"\"hi\"\"\";x", ';', '"', {"say \"hi\"", "x"}},
        {L"''''", ',', '\'', {"'"}},
        {L"''", ',', '\'', {""}},
        {L"'ab'cd,e", ',', '\'', {"abcd", "e"}},
        {L"x'y,z", ',', '\'', {"x'y", "z"}},
        {L"'abc,def", ',', '\'', {"abc,def"}},
        {L"'abc''", ',', '\'', {"abc'"}},
        {L"a ,b", ',', '\'', {"a ", "b"}},
        {L"  a  ,  b  ", ',', '\'', {"a  ", "b"}},
        {L"' a ' ,b", ',', '\'', {" a  ", "b"}},
        {L"a,,b", ',', '\'', {"a", "", "b"}},
        {L"a,", ',', '\'', {"a"}},
        {L",a", ',', '\'', {"", "a"}},
        {L"a\t\tb", '\t', '\'', {"a", "b"}},
        {L"a   b", ' ', '\'', {"a", "b"}},
        {L"a;b,c\td e", ';', '"', {"a", "b,c\td e"}},
        {L"a;b,c\td e", ',', '"', {"a;b", "c\td e"}},
        {L"a;b,c\td e", '\t', '"', {"a;b,c", "d e"}},
        {L"a;b,c\td e", ' ', '"', {"a;b,c\td", "e"}},
        {L"\"a;b\";c", ';', '"', {"a;b", "c"}},
        {L"\"a\tb\"\tc", '\t', '"', {"a\tb", "c"}},
        {L" \t\r\n\v\f", ',', '"', {""}},
        {L"\u00a0a,b", ',', '"', {L"\u00a0a", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Show(Fields(c.line, c.separator, c.delimiter)), Show(c.fields)) << wxString(c.line).utf8_string();
}

TEST(CsvFields, KeepsTheRestForTheNextCall)
{
    wxString line = "  a,  b ,c  ";
    EXPECT_EQ(ParseCsvField(line, ',', '"'), "a");
    EXPECT_EQ(line, "b ,c");
    EXPECT_EQ(ParseCsvField(line, ',', '"'), "b ");
    EXPECT_EQ(line, "c");
    EXPECT_EQ(ParseCsvField(line, ',', '"'), "c");
    EXPECT_EQ(line, "");
    EXPECT_EQ(ParseCsvField(line, ',', '"'), "");
    EXPECT_EQ(line, "");
}

TEST(ImportText, ControlCharactersBecomeSpaces)
{
    wxString text = wxString::FromUTF8("a\tb\rc\nd\x01" "e\x7f" "f \xc2\xa0g");
    text += wxUniChar(0);
    text += "h";
    text += wxUniChar(0x85); // next line, one of the C1 controls
    text += "i";
    text += wxUniChar(0x9f);
    BlankControls(text);
    EXPECT_EQ(text, wxString::FromUTF8("a b c d e f \xc2\xa0g h i "));
}

TEST(ImportText, PiecesAtEverySeparator)
{
    const wxArrayString pieces = SplitPieces(",a;;b ,, c;", ";,");
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0], "a");
    EXPECT_EQ(pieces[1], "b ");
    EXPECT_EQ(pieces[2], " c");
    EXPECT_TRUE(SplitPieces(";,;", ";,").empty());
}

TEST(ImportText, StrictUtf8AsTheToolkitDecodes)
{
    const std::string cases[] = {
        "",
        "plain",
        "n\xc3\xa9 z\xc3\xa8 \xe2\x80\x93 \xf0\x9f\x98\x80",  // two, three and four bytes
        std::string("a\0b", 3),                                // a zero inside
        std::string("ab\0", 3),                                // a final zero
        "\xc3",                                                // cut short
        "a\x80z",                                              // a lone continuation byte
        "\xc0\xaf",                                            // overlong
        "\xed\xa0\x80",                                        // a surrogate
        "\xf4\x90\x80\x80",                                    // beyond U+10FFFF
        "\xff",
    };
    for (const std::string& bytes : cases) {
        const wxString expected = wxString::FromUTF8(bytes.data(), bytes.size());
        const wxString got = StrictUtf8(bytes.data(), bytes.size());
        EXPECT_EQ(got.length(), expected.length()) << bytes;
        EXPECT_TRUE(got == expected) << bytes;
    }
    // The buffer kept from a longer text must not show through.
    const std::string longer(1000, 'x');
    StrictUtf8(longer.data(), longer.size());
    EXPECT_EQ(StrictUtf8("ab", 2), "ab");
}
