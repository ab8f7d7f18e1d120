/*
 * Checks that a CSV import of spellings changes words already in the course and adds none. Each
 * case writes bytes to a file, imports them through Import, and reads the result back with
 * Spelling. The word house starts with the spelling "old", so a skipped line can be told from one
 * that was applied.
 */
#include "dictionary/core/CsvSpellingImport.h"

#include "tests/support/DataTest.h"

#include <wx/strconv.h>

namespace {

class CsvSpellingImport : public DataTest
{
protected:
    // The row is counted from 0, so fromRow 1 starts at the second line and skips a header. The
    // busy depth must be back at 0 once the import returns.
    int Import(const std::string& bytes, wxUniChar separator = ';', size_t fromRow = 0)
    {
        EXPECT_TRUE(WriteBytes(Path(), bytes));
        CsvChoices choices;
        choices.separator = separator;
        choices.fromRow = fromRow;
        const int count = ImportCsvSpellings(Path(), CsvCharset::Utf8, choices);
        EXPECT_EQ(ui.busyDepth, 0);
        return count;
    }

    wxString Path() const { return home.Path() + "/spellings.csv"; }

    std::string Spelling(const char* word) const
    {
        // A word that is not found fails the expectation but does not stop the test; the spelling
        // of an unfilled entry is then returned.
        ForeignWord out;
        EXPECT_TRUE(data->GetWord(data->FindWord(word), out)) << word;
        return out.spelling;
    }
};

} // namespace

TEST_F(CsvSpellingImport, BracketsAroundTheSpellingAreDropped)
{
    struct Case
    {
        const char* field;
        const char* spelling;
    };
    // One pair goes, and only if the field both starts and ends with a bracket: [[x]] keeps its
    // inner pair, and a lone [ is left as it is. The first and last characters decide, not
    // matching pairs, so [a] [b] becomes a] [b.
    const std::vector<Case> cases = {
        {"[abc]", "abc"}, {"abc", "abc"},   {"[abc", "[abc"},     {"abc]", "abc]"},
        {"[]", ""},       {"[", "["},       {"]", "]"},           {"[[x]]", "[x]"},
        {"a[b]", "a[b]"}, {"[a] [b]", "a] [b"}, {"[ˈhaʊs]", "ˈhaʊs"}, {"\"[a\tb]\"", "a b"},
    };
    for (const Case& c : cases) {
        Restart();
        Word("house", "old");
        // Even [] counts as a line and empties the spelling, unlike an empty field, which is
        // skipped.
        EXPECT_EQ(Import(std::string("house;") + c.field + "\n"), 1) << c.field;
        EXPECT_EQ(Spelling("house"), c.spelling) << c.field;
    }
}

TEST_F(CsvSpellingImport, OnlyLinesForWordsOfTheCourseCount)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        wxUniChar separator;
        size_t fromRow;
        int count;
        std::string house; // the spelling of house afterwards
    };
    // The count is of lines applied, not of changes: three lines for house give 3 although the
    // first sets the value it already has, and the last one wins. Words are compared exactly, with
    // case and trailing space.
    const std::vector<Case> cases = {
        {"a word not in the course", "mouse;[maus]\n", ';', 0, 0, "old"},
        {"a word differing only in case", "House;[haus]\n", ';', 0, 0, "old"},
        {"white space before the separator stays in the word", "house ,[haus]\n", ',', 0, 0, "old"},
        {"an empty spelling field is skipped", "house;\n", ';', 0, 0, "old"},
        {"the same value and repeated lines still count", "house;old\nhouse;[a]\nhouse;b\n", ';', 0, 3, "b"},
        {"header skipped from row 2", "Foreign;Spelling\nhouse;[haus]\n", ';', 1, 1, "haus"},
        {"byte-order mark is not part of the word", "\xEF\xBB\xBFhouse;[haus]\n", ';', 0, 1, "haus"},
        {"start row beyond the last line", "house;[haus]\n", ';', 4, 0, "old"},
    };
    for (const Case& c : cases) {
        Restart();
        Word("house", "old");
        EXPECT_EQ(Import(c.bytes, c.separator, c.fromRow), c.count) << c.what;
        EXPECT_EQ(Spelling("house"), c.house) << c.what;
        EXPECT_TRUE(ui.messages.empty()) << c.what;
    }
}

TEST_F(CsvSpellingImport, UnreadableFileIsAnErrorAndChangesNothing)
{
    Word("house", "old");
    // In UTF-8 the byte E4 starts a sequence of three, and the u after it cannot continue one. The
    // result is -1, distinct from the 0 of a readable file without a usable line.
    ASSERT_TRUE(WriteBytes(Path(), "house;[h\xe4us]\n"));
    EXPECT_EQ(ImportCsvSpellings(Path(), CsvCharset::Utf8, CsvChoices()), -1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Can not read file (" + Path() + ")");
    EXPECT_EQ(ui.messages[0].caption, "Error");
    EXPECT_EQ(Spelling("house"), "old");
}
