/*
 * Checks the layers that reading a CSV file rests on: ParseCsvField, which cuts one field off a
 * wxString; the helpers that blank control characters and split pieces in UTF-8; and CsvFile,
 * which reads a file and hands out lines and fields as UTF-8 bytes. Much of it works by
 * comparison: the UTF-8 helpers against wxString operations, the lines of CsvFile against
 * wxTextFile, and its fields against ParseCsvField. A CsvFile is used in a fixed order: Read must
 * succeed, NextLine moves to a line, and then the fields of that line can be fetched.
 */
#include "data/CourseText.h"
#include "dictionary/core/CsvFields.h"
#include "dictionary/core/CsvFile.h"
#include "dictionary/core/ImportText.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/strconv.h>
#include <wx/textfile.h>
#include <wx/tokenzr.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Every field a line gives, in order, until the line is used up.
std::vector<wxString> Fields(wxString line, wxUniChar separator, wxUniChar delimiter)
{
    // Ends when the rest is empty, so an empty field after a last separator does not appear: "a,"
    // gives one field. A call that took nothing from a line with text would keep the loop running
    // for ever.
    std::vector<wxString> fields;
    while (!line.empty())
        fields.push_back(ParseCsvField(line, separator, delimiter));
    return fields;
}

// Brackets make blanks and empty fields visible: a single empty field shows as "[]", no field as
// nothing.
std::string Show(const std::vector<wxString>& fields)
{
    std::string text;
    for (const wxString& field : fields)
        text += "[" + field.utf8_string() + "]";
    return text;
}

} // namespace

// White space before a field is dropped, but white space between its text and the separator stays:
// "  a  ,  b  " gives "a  " and "b", the last one trimmed with the end of the line. Because a TAB
// or space separator is white space too, "a\t\tb" gives two fields and no empty one between them.
// A no-break space is ordinary text.
TEST(CsvFields, CutsLinesIntoFields)
{
    struct Case
    {
        const wchar_t* line;
        wchar_t separator;
        wchar_t delimiter;
        std::vector<wxString> fields;
    };
    // A delimiter counts only at the start of a field, so "x'y" keeps its quote. Inside, a doubled
    // one stands for itself, and separators are plain text. After the closing one the text simply
    // goes on: "'ab'cd" gives "abcd". Without a closing one the field runs to the end of the line.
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
    // The call shortens the caller's string: it removes the field, its separator and the blanks
    // before the next field. The blanks at the end of the line go with the first call, too, which
    // leaves "b ,c".
    wxString line = "  a,  b ,c  ";
    EXPECT_EQ(ParseCsvField(line, ',', '"'), "a");
    EXPECT_EQ(line, "b ,c");
    EXPECT_EQ(ParseCsvField(line, ',', '"'), "b ");
    EXPECT_EQ(line, "c");
    EXPECT_EQ(ParseCsvField(line, ',', '"'), "c");
    EXPECT_EQ(line, "");
    // A used-up line gives empty fields for as long as it is asked, so a caller can request a
    // fixed number of fields.
    EXPECT_EQ(ParseCsvField(line, ',', '"'), "");
    EXPECT_EQ(line, "");
}

TEST(ImportText, ControlCharactersBecomeSpaces)
{
    // The literal is split after two escapes because the letters that follow are hex digits. The
    // no-break space is not a control and must survive.
    wxString text = wxString::FromUTF8("a\tb\rc\nd\x01" "e\x7f" "f \xc2\xa0g");
    // Added separately, since a zero inside the literal would end the text for FromUTF8.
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
    std::vector<std::string_view> pieces;
    // Runs of separators give no empty pieces, and blanks inside a piece are kept, as in "b " and
    // " c".
    SplitPiecesUtf8(",a;;b ,, c;", ";,", pieces);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0], "a");
    EXPECT_EQ(pieces[1], "b ");
    EXPECT_EQ(pieces[2], " c");
    // The vector still holds three pieces here; the call must empty it even when it finds none.
    SplitPiecesUtf8(";,;", ";,", pieces);
    EXPECT_TRUE(pieces.empty());
}

TEST(ImportText, RulesOnUtf8AsOnToolkitStrings)
{
    // Long texts put controls and separators on both sides of eight- and
    // sixteen-byte stretches and inside multi-byte characters' neighbourhood.
    std::wstring c1 = L"abcdefg";
    c1 += wchar_t(0x85);
    c1 += L"hijklmnopq";
    c1 += wchar_t(0x9f);
    // A C1 control across the first block's end (C2 at byte 15), one as the
    // last character, and a no-break space (C2 A0, no control) at the end.
    std::wstring acrossBlocks = L"0123456789abcde";
    acrossBlocks += wchar_t(0x85);
    acrossBlocks += L"fghijklmnop,";
    acrossBlocks += wchar_t(0x80);
    // These put separators first, last, in runs and next to block ends. The length 12 takes in the
    // literal's closing zero, so that text has one zero inside and another at its end.
    const std::wstring texts[] = {
        acrossBlocks, L"0123456789abcde,", L"0123456789abcde,f", L"0123456789abcdef,ghijklmnopqrstu;",
        L"0123456789abcdefghijklmnopqrstuvwxyz\u00a0", L"0123456789abcdefghijklmnopqrstu\x1f",
        L"", L" ", L" \t\r\n\v\f", L"\u00a0", L"a", L"abcdefgh", L",a;;b ,, c;", L";,;",
        L"abcdefg;hijklmnopqrstu,vwxyz", L"abcdefgh,ijklmnop;", L"\u00e9t\u00e9 \u2013 \U0001F600, ok;\u00e0",
        L"a\tb\rc\nd\x01" L"e\x7f" L"f \u00a0g", std::wstring(L"ab\0cdefghij", 12), c1,
        L"  eight spaces then text  ", L"\u00c2\u00c3\u00c2x",
    };
    const auto utf8 = [](const wxString& text) { return text.utf8_string(); };
    for (const std::wstring& text : texts) {
        const std::string bytes = utf8(text);
        const std::string shown = "[" + bytes + "]";

        // Character by character: C0, DEL and C1 become spaces.
        std::wstring blanked = text;
        // A plain loop over single characters serves as the reference for the helpers that work on
        // bytes.
        for (wchar_t& c : blanked) {
            if (c < 0x20 || (c >= 0x7f && c <= 0x9f))
                c = L' ';
        }
        wxString toolkitBlanked(text);
        BlankControls(toolkitBlanked);
        EXPECT_EQ(utf8(toolkitBlanked), utf8(blanked)) << shown;
        std::string blankedBytes = bytes;
        BlankControlsUtf8(blankedBytes);
        EXPECT_EQ(blankedBytes, utf8(blanked)) << shown;
        std::string held;
        EXPECT_EQ(std::string(BlankedControlsUtf8(bytes, held)), utf8(blanked)) << shown;
        // No control is itself a space, so a text holds one exactly when blanking changes it.
        EXPECT_EQ(HoldsControlUtf8(bytes), bytes != utf8(blanked)) << shown;
        EXPECT_EQ(IsBlankUtf8(blankedBytes), wxString(blanked).Trim(false).empty()) << shown;

        // The toolkit's tokenizer drops empty pieces and trims none.
        const wxArrayString pieces = wxStringTokenize(text, ";,", wxTOKEN_STRTOK);
        // Starts with a leftover piece to show that the call clears the vector.
        std::vector<std::string_view> bytePieces{"left from before"};
        SplitPiecesUtf8(bytes, ";,", bytePieces);
        ASSERT_EQ(bytePieces.size(), pieces.size()) << shown;
        for (size_t k = 0; k < pieces.size(); ++k) {
            EXPECT_EQ(std::string(bytePieces[k]), utf8(pieces[k])) << shown;
            // The pieces come untrimmed from both sides; trimming is a separate step and is
            // compared separately.
            wxString trimmed = pieces[k];
            trimmed.Trim(true).Trim(false);
            EXPECT_EQ(std::string(TrimmedUtf8(bytePieces[k])), utf8(trimmed)) << shown;
        }
        // A few at a time, the pieces are the same.
        for (const size_t most : {size_t(1), size_t(2)}) {
            std::vector<std::string_view> all;
            std::vector<std::string_view> some;
            for (size_t from = 0; from < bytes.size();) {
                // With a limit, the call returns how many bytes it has used, and the next call
                // starts there. The loop depends on each call moving forward, also when only
                // separators are left.
                from += SplitPiecesUtf8(std::string_view(bytes).substr(from), ";,", some, most);
                EXPECT_LE(some.size(), most) << shown;
                all.insert(all.end(), some.begin(), some.end());
            }
            EXPECT_EQ(all, bytePieces) << shown << " " << most << " at a time";
        }
        // In place, the controls are blanked as in a copy.
        std::string inPlace = bytes;
        // The text can become shorter, since a C1 control takes two bytes in UTF-8 and its space
        // only one. The returned length must be applied, or old bytes would remain at the end.
        inPlace.resize(BlankControlsUtf8(&inPlace[0], inPlace.size()));
        EXPECT_EQ(inPlace, utf8(blanked)) << shown;
    }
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
        // wxString::FromUTF8 gives an empty string for malformed bytes, so StrictUtf8 must do the
        // same for the refused cases. The lengths are given explicitly because some cases hold a
        // zero.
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

namespace {

// The file read as the dialog's "UTF-8" for the toolkit's UTF-8, else as
// "Local" in the locale's set conv.
CsvFile::Status ReadAs(CsvFile& file, const wxString& path, const wxMBConv& conv)
{
    // Compares addresses, not encodings: only the wxConvUTF8 object itself selects Utf8, and
    // another UTF-8 converter would be read as Local.
    if (&conv == &wxConvUTF8)
        return file.Read(path, CsvCharset::Utf8);
    return file.Read(path, CsvCharset::Local, conv);
}

// The lines a CSV file gives, each as its first fields (or whole, with no
// choices), and how the toolkit's text file reads the same bytes.
class CsvFileLines : public ::testing::Test
{
protected:
    wxString Path() const { return home.Path() + "/lines.csv"; }

    std::vector<wxString> Lines(const std::string& bytes, const wxMBConv& conv)
    {
        EXPECT_TRUE(WriteBytes(Path(), bytes));
        CsvFile file;
        EXPECT_EQ(ReadAs(file, Path(), conv), CsvFile::Status::Read);
        // Lines are converted to strings of their own here, because the bytes belong to file,
        // which ends with this function.
        std::vector<wxString> lines;
        while (file.NextLine())
            lines.push_back(FromUtf8(file.GetLineBytes()));
        return lines;
    }

    // Reads whatever file is at Path(), so the bytes must have been written first, by Lines or by
    // the test.
    std::vector<wxString> ToolkitLines(const wxMBConv& conv)
    {
        // Keeps wxWidgets from logging about input it cannot decode.
        wxLogNull quiet;
        wxTextFile file;
        EXPECT_TRUE(file.Open(Path(), conv));
        std::vector<wxString> lines;
        for (size_t i = 0; i < file.GetLineCount(); ++i)
            lines.push_back(file.GetLine(i));
        // Drops one byte-order mark, and only from the first line. A second mark, or one on a
        // later line, is content and has to appear in both results.
        if (!lines.empty() && !lines[0].empty() && lines[0][0] == wxUniChar(0xFEFF))
            lines[0].erase(0, 1);
        return lines;
    }

    TempHome home;
};

// Writes characters outside printable ASCII as their number, so a byte-order mark appears as
// "^65279 " and a zero as "^0 ". The text in between follows each line, so an empty last line
// still shows.
std::string Show(const std::vector<wxString>& lines, const char* between)
{
    std::string text;
    for (const wxString& line : lines) {
        for (const wxUniChar c : line)
            text += c.GetValue() < 0x20 || c.GetValue() > 0x7e ? "^" + std::to_string(c.GetValue()) + " "
                                                                : std::string(1, static_cast<char>(c.GetValue()));
        text += between;
    }
    return text;
}

} // namespace

TEST_F(CsvFileLines, SplitsTheLinesAsTheToolkitsTextFile)
{
    const wxMBConvUTF16LE utf16;
    const wxCSConv latin1("ISO-8859-1");
    struct Case
    {
        std::string bytes;
        const wxMBConv* conv;
    };
    // Cases with zeros inside pass their length, since a string built from the bare literal would
    // end at the first zero.
    const std::vector<Case> cases = {
        {"", &wxConvUTF8},
        {"a", &wxConvUTF8},
        {"a\n", &wxConvUTF8},
        {"a\r\nb\rc\n\nd", &wxConvUTF8},
        {"\r\r\n\n\r", &wxConvUTF8},
        {"a\rb\rc\r\nd\re\nf\r\rg\n\rh", &wxConvUTF8}, // returns alone before and after line feeds
        {"\n", &wxConvUTF8},
        {std::string("a\0b\n\0", 5), &wxConvUTF8},
        {"\xEF\xBB\xBF", &wxConvUTF8},
        {"\xEF\xBB\xBF\xEF\xBB\xBFx\n\xEF\xBB\xBFy", &wxConvUTF8},
        {"\xEF\xBB\xBFk\xC3\xA4se;\xE2\x82\xAC\r\n", &wxConvLocal},
        {"\xEF\xBB\xBFK\xE4se\r\n\xA0", &latin1},
        {std::string("\xFF\xFEh\0\xE4\0\r\0\n\0=\xD8\0\xDE\n\0", 16), &utf16},
    };
    for (const Case& c : cases) {
        // Must come before ToolkitLines, as this call writes the file that both read. The other
        // way round, the toolkit would read the file of the previous case.
        const std::vector<wxString> lines = Lines(c.bytes, *c.conv);
        EXPECT_EQ(Show(lines, "|"), Show(ToolkitLines(*c.conv), "|")) << c.bytes;
    }
}

TEST_F(CsvFileLines, CountsTheLinesItsLineFeedsOrReturnsEnd)
{
    // Thousands of line ends in a row, and a long line among short ones.
    struct Case
    {
        std::string bytes;
        size_t lines;
    };
    // A line end closes a line and opens none, so "a\n" is one line, while text after the last end
    // counts as another: 70,000 line feeds and "last" make 70,001. CR LF is one end, a return
    // alone is one as well. The last case has 4099 bytes with its line feed at offset 4081.
    const std::vector<Case> cases = {
        {"", 0},
        {"a", 1},
        {"a\n", 1},
        {"a\nb", 2},
        {"a\rb\rc", 3},
        {"a\r\nb\r\n", 2},
        {std::string(5000, '\n'), 5000},
        {std::string(70000, '\n') + "last", 70001},
        {std::string(4081, 'x') + "\n" + std::string(17, 'y'), 2},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteBytes(Path(), c.bytes));
        CsvFile file;
        ASSERT_EQ(file.Read(Path(), CsvCharset::Utf8), CsvFile::Status::Read);
        EXPECT_EQ(file.CountLines(), c.lines) << c.bytes.size() << " bytes";
    }
}

TEST_F(CsvFileLines, TellsOfAControlAsTheLinesOwnBytesDo)
{
    // Controls around the eight-byte words and next to each line end; a C2
    // just before the end is not a C1 control. Latin-1 takes every byte.
    const wxCSConv latin1("ISO-8859-1");
    const std::string bodies[] = {
        "plain; text",
        "tab\there",
        "del\x7f",
        "c1 \xC2\x85 x",
        "no-break\xC2\xA0space",
        "ends in \xC2",
        std::string(15, 'a') + "\xC2\x9F",
        std::string(15, 'a') + "\xC2",
        std::string(16, 'a') + "\x01",
        std::string(31, 'b') + "\xC2\xBF" + std::string(20, 'c') + "\x1F",
        "\xC2\x41",
        "",
    };
    const std::string ends[] = {"\n", "\r\n", "\r", ""};
    for (const std::string& end : ends) {
        for (const std::string& body : bodies) {
            // Each body stands twice, the second time with one more C2 byte right before the line
            // end. With the empty end both run together into a single line.
            ASSERT_TRUE(WriteBytes(Path(), body + end + body + "\xC2" + end));
            CsvFile file;
            ASSERT_EQ(file.Read(Path(), CsvCharset::Local, latin1), CsvFile::Status::Read);
            while (file.NextLine()) {
                // The answer of the file must equal a direct scan of the same line, whatever
                // stands in the lines around it.
                EXPECT_EQ(file.LineHoldsControl(), HoldsControlUtf8(file.GetLineBytes()))
                    << Show({wxString(file.GetLineBytes().data(), wxConvISO8859_1, file.GetLineBytes().size())}, "");
            }
        }
    }
}

TEST_F(CsvFileLines, TakesTheBytesTheToolkitsTextFileTakes)
{
    // The toolkit's UTF-8 takes surrogates, values beyond U+10FFFF and some
    // overlong forms, the locale's refuses them: each is read as before, but
    // for the overlong forms, which no UTF-8 file holds, and but that a code
    // point UTF-8 cannot carry reads as U+FFFD.
    const std::string sequences[] = {
        "\xc3\xa9", "\xef\xbf\xbe", "\xf0\x9f\x98\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xf0\x8f\xbf\xbf",
        "\xe0\x9f\xbf", "\xc0\xaf", "\xc3", "\x80", "\xf8\x88\x80\x80\x80", "\xff",
    };
    // Picks out three- and four-byte forms whose second byte is too small for their length, as in
    // E0 9F BF and F0 8F BF BF. For a one-byte sequence, index 1 reads the closing zero that
    // std::string provides. The cast is needed because a signed char would compare as negative.
    const auto overlong = [](const std::string& sequence) {
        const auto second = static_cast<unsigned char>(sequence[1]);
        return (sequence[0] == '\xe0' && second < 0xa0) || (sequence[0] == '\xf0' && second < 0x90);
    };
    for (const wxMBConv* conv : {static_cast<const wxMBConv*>(&wxConvUTF8), static_cast<const wxMBConv*>(&wxConvLocal)}) {
        for (const std::string& sequence : sequences) {
            const std::string bytes = "a;" + sequence + "\nb";
            ASSERT_TRUE(WriteBytes(Path(), bytes));
            // Taken after the file is written and before CsvFile reads it: the toolkit's result is
            // the starting point that the next steps adjust.
            std::vector<wxString> before = ToolkitLines(*conv);
            if (overlong(sequence))
                before.clear();
            for (wxString& line : before) {
                for (wxString::iterator it = line.begin(); it != line.end(); ++it) {
                    const unsigned c = (*it).GetValue();
                    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
                        *it = wxUniChar(0xFFFD);
                }
            }
            CsvFile file;
            const CsvFile::Status status = ReadAs(file, Path(), *conv);
            // The bytes always contain two lines, so an empty result can only mean that the file
            // was refused.
            EXPECT_EQ(status == CsvFile::Status::Read, !before.empty()) << bytes;
            std::vector<wxString> lines;
            // Lines are asked for only after a successful Read; a refused file leaves the list
            // empty, like the expected one.
            while (status == CsvFile::Status::Read && file.NextLine())
                lines.push_back(FromUtf8(file.GetLineBytes()));
            EXPECT_EQ(Show(lines, "|"), Show(before, "|")) << bytes;
        }
    }
}

TEST_F(CsvFileLines, FieldsAsParseCsvFieldCutsTheLine)
{
    const wxMBConvUTF16LE utf16;
    const wxCSConv latin1("ISO-8859-1");
    const wxMBConv* const convs[] = {&wxConvUTF8, &wxConvLocal, &latin1, &utf16};
    // None of these holds a return or a line feed, because each is written as a file of exactly
    // one line.
    const std::vector<std::wstring> lines = {
        L"a,b,c", L"'a,b',c", L"\"a,b\",c", L"'it''s',x", L"\"say \"\"hi\"\"\";x", L"''''", L"''", L"'ab'cd,e",
        L"x'y,z", L"'abc,def", L"'abc''", L"a ,b", L"  a  ,  b  ", L"' a ' ,b", L"a,,b", L"a,", L",a",
        L"a\t\tb", L"a   b", L"a;b,c\td e", L"\"a\tb\"\tc", L" \t\v\f", L"\u00a0a,b", L"\u00e9t\u00e9;\u00e0 \"x\"",
        L"'a'',b'' ,c'd,e", L"\x01;\x7f", L"\"\"\"\"", L"a;'b;c'", L"\"x\" ,  \" y\" ,z",
        L"\"a quoted field, long\";'and ''another'' one, with ; inside' after;end",
    };
    // The last separator takes two bytes in UTF-8, so a search for a single byte would not do.
    // Among the pairs is also a comma used as separator and delimiter at once.
    const wxUniChar separators[] = {',', ';', '\t', ' ', 0x00e9};
    const wxUniChar delimiters[] = {'"', '\'', ','};
    for (const wxMBConv* conv : convs) {
        for (const std::wstring& text : lines) {
            const wxCharBuffer bytes = wxString(text).mb_str(*conv);
            // mb_str gives an empty buffer when the set cannot hold a character. Without this
            // check such a text would be tested as an empty file.
            ASSERT_TRUE(bytes.length() > 0 || text.empty());
            ASSERT_TRUE(WriteBytes(Path(), std::string(bytes.data(), bytes.length())));
            CsvFile file;
            ASSERT_EQ(ReadAs(file, Path(), *conv), CsvFile::Status::Read);
            ASSERT_TRUE(file.NextLine());
            // All 15 pairs of choices are applied to the same current line, so GetFields and
            // GetFieldTexts must leave its bytes as they are.
            for (const wxUniChar separator : separators) {
                for (const wxUniChar delimiter : delimiters) {
                    CsvChoices choices;
                    choices.separator = separator;
                    choices.delimiter = delimiter;
                    // Five is more than many of the lines have; the fields beyond the end must
                    // come back empty, as ParseCsvField gives them.
                    std::vector<wxString> got(5);
                    file.GetFields(choices, got.data(), got.size());
                    std::vector<wxString> expected;
                    wxString line(text);
                    for (size_t k = 0; k < got.size(); ++k)
                        expected.push_back(ParseCsvField(line, separator, delimiter));
                    EXPECT_EQ(Show(got, "]["), Show(expected, "]["))
                        << wxString(text).utf8_string() << " with " << wxString(separator).utf8_string()
                        << wxString(delimiter).utf8_string();
                    // The results are views, so held and the line of the file have to stay alive
                    // and unchanged until the comparison is done.
                    std::vector<std::string_view> texts(got.size());
                    std::vector<std::string> held(got.size());
                    file.GetFieldTexts(choices, texts.data(), held.data(), texts.size());
                    for (size_t k = 0; k < texts.size(); ++k) {
                        EXPECT_EQ(texts[k], ToUtf8(expected[k])) << wxString(text).utf8_string() << " field " << k;
                    }
                }
            }
        }
    }
}

// The import takes the fields over the line's own bytes: each line gives
// what ParseCsvField cuts of it, with its controls blanked when asked, and
// what one line's fields change leaves every later line as it was.
TEST_F(CsvFileLines, FieldsTakenInPlaceAreTheFieldsOfEachLine)
{
    const std::vector<std::wstring> lines = {
        L"a,b,c", L"'it''s',x", L"\"say \"\"hi\"\"\";x", L"''''", L"'ab'cd,e", L"'abc,def", L"'abc''",
        L"  a  ,  b  ", L"a,,b", L"\"a\tb\"\tc", L"\u00e9t\u00e9;\u00e0 \"x\"", L"'a'',b'' ,c'd,e",
        L"\x01;\x7f", L"'x\u0085''y',\u0080z\x02", L"\"\"\"\"", L"\"a quoted field, long\";'and ''another'' one' after;end",
    };
    // All texts go into one file, one line each, so that damage done by one line would show in the
    // next.
    std::string bytes;
    for (const std::wstring& text : lines)
        bytes += wxString(text).utf8_string() + "\n";
    ASSERT_TRUE(WriteBytes(Path(), bytes));
    const wxUniChar separators[] = {',', ';', '\t', 0x00e9};
    const wxUniChar delimiters[] = {'"', '\''};
    for (const wxUniChar separator : separators) {
        for (const wxUniChar delimiter : delimiters) {
            for (const bool blank : {false, true}) {
                CsvChoices choices;
                choices.separator = separator;
                choices.delimiter = delimiter;
                // Read anew for each combination, because taking the fields overwrites the bytes
                // that were read.
                CsvFile file;
                ASSERT_EQ(file.Read(Path(), CsvCharset::Utf8), CsvFile::Status::Read);
                for (const std::wstring& text : lines) {
                    ASSERT_TRUE(file.NextLine());
                    std::vector<std::string_view> taken(4);
                    // Done once per line; a second call would cut bytes that the first may have
                    // changed. The views are compared before the next line is requested.
                    file.TakeFieldTexts(choices, taken.data(), taken.size(), blank);
                    wxString line(text);
                    for (size_t k = 0; k < taken.size(); ++k) {
                        // Cut first and blanked afterwards. Blanking first would turn a TAB
                        // separator into a space and join the fields: with TAB as separator,
                        // "\"a\tb\"\tc" must give "a b" and "c".
                        std::string expected = ToUtf8(ParseCsvField(line, separator, delimiter));
                        if (blank)
                            BlankControlsUtf8(expected);
                        EXPECT_EQ(taken[k], expected) << wxString(text).utf8_string() << " field " << k << " with "
                                                      << wxString(separator).utf8_string()
                                                      << wxString(delimiter).utf8_string() << (blank ? " blanked" : "");
                    }
                }
                // Exactly as many lines as were written: work inside a line must neither add nor
                // remove a line end.
                EXPECT_FALSE(file.NextLine());
            }
        }
    }
}

TEST_F(CsvFileLines, EveryByteIsCheckedAndNoCharacterIsCutInTwo)
{
    // Checked in blocks of a mebibyte: sequences across a block's end, a
    // long stretch without a byte that ends a character safely, a bad byte
    // far behind the fields that are read.
    std::string mebibyte;
    // 524,288 times two bytes is one mebibyte.
    for (int i = 0; i < 1 << 19; ++i)
        mebibyte += "a,";
    std::string eAcute;
    // 1,572,864 two-byte characters make three mebibytes in which no byte is plain ASCII.
    for (int i = 0; i < 3 << 19; ++i)
        eAcute += "\xC3\xA9";
    struct Case
    {
        const char* what;
        std::string bytes;
        bool readable;
    };
    // Dropping one byte from the front leaves 1,048,575, so C3 is the last byte of the first
    // mebibyte and A9 the first of the second.
    const std::vector<Case> cases = {
        {"a character across the first block's end", mebibyte.substr(1) + "\xC3\xA9;x\n", true},
        {"three mebibytes without a plain byte", "w;" + eAcute + ";x", true},
        {"a bad byte far behind the fields", "w;n;g;" + mebibyte + mebibyte + "\xFF", false},
        {"a sequence cut at the end", "w;n;" + eAcute + "\xC3", false},
    };
    // The expected results hold for the locale's converter only if the locale uses UTF-8; a
    // single-byte set could accept the broken sequences.
    for (const wxMBConv* conv : {static_cast<const wxMBConv*>(&wxConvUTF8), static_cast<const wxMBConv*>(&wxConvLocal)}) {
        for (const Case& c : cases) {
            ASSERT_TRUE(WriteBytes(Path(), c.bytes));
            CsvFile file;
            // The fault must show in Read itself, before a line is handed out, so that a caller
            // does not import half a file.
            EXPECT_EQ(ReadAs(file, Path(), *conv), c.readable ? CsvFile::Status::Read : CsvFile::Status::Unreadable)
                << c.what;
            if (c.readable) {
                ASSERT_TRUE(file.NextLine()) << c.what;
                // Compared inside EXPECT_TRUE so that a failure does not print megabytes.
                // BeforeFirst returns the whole text when there is no line feed, as in the second
                // case.
                EXPECT_TRUE(FromUtf8(file.GetLineBytes()) == wxString::FromUTF8(c.bytes.data(), c.bytes.size()).BeforeFirst('\n'))
                    << c.what;
            }
        }
    }
}
