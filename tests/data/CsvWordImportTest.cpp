/*
 * Checks that a CSV import of words builds the right course from word, translations and group, the
 * first three fields of a line. A case runs through Import, which writes the bytes to a file and
 * imports them, and Describe then turns the whole course into one string to compare. ExpectImports
 * does this for a table of files that must succeed without a message. The other tests cover words
 * already present, files that cannot be read, and very long rows and fields.
 */
#include "dictionary/core/CsvWordImport.h"

#include "tests/support/DataTest.h"

#include <wx/strconv.h>

#include <algorithm>

namespace {

class CsvWordImport : public DataTest
{
protected:
    int Import(const std::string& bytes, CsvChoices choices = {}, CsvCharset charset = CsvCharset::Utf8)
    {
        EXPECT_TRUE(WriteBytes(Path(), bytes));
        const int count = ImportCsvWords(Path(), charset, choices);
        EXPECT_EQ(ui.busyDepth, 0);
        return count;
    }

    wxString Path() const { return home.Path() + "/words.csv"; }

    // The course as "word:native,native{group,group}" per word, in id order.
    std::string Describe() const
    {
        // The angle brackets make stray spaces in a word visible, as in <apple >, and each word
        // ends with a space, the last one too.
        std::string text;
        ForeignWord word;
        // Ids start at 1 and the loop stops at the first one without a word, so a gap in the ids
        // would cut the description short.
        for (int id = 1; data->GetWord(id, word); ++id) {
            text += "<" + word.text + ">:";
            LinkPosition natives;
            // A fresh position stands before the first link; each call moves it on one and returns
            // false after the last.
            for (bool first = true; data->NextNativeOf(natives, id); first = false)
                text += (first ? "" : ",") + data->GetNativeText(natives.Id());
            text += "{";
            LinkPosition groups;
            for (bool first = true; data->NextGroupOf(groups, id); first = false)
                text += (first ? "" : ",") + data->GetGroupName(groups.Id());
            text += "} ";
        }
        return text;
    }

    // A file, what it is read with, and what it gives: the count and the course.
    struct ImportCase
    {
        const char* what;
        std::string bytes;
        CsvChoices choices;
        int count;
        std::string course;
    };

    // Each case into a course of its own, without a message.
    void ExpectImports(const std::vector<ImportCase>& cases)
    {
        for (const ImportCase& c : cases) {
            Restart();
            EXPECT_EQ(Import(c.bytes, c.choices), c.count) << c.what;
            EXPECT_EQ(Describe(), c.course) << c.what;
            EXPECT_TRUE(ui.messages.empty()) << c.what;
        }
    }

    // The row is counted from 0, as the import takes it: Choices(';', 1) begins at the second
    // line.
    CsvChoices Choices(wxUniChar separator, size_t fromRow = 0, wxUniChar delimiter = '"')
    {
        CsvChoices choices;
        choices.separator = separator;
        choices.delimiter = delimiter;
        choices.fromRow = fromRow;
        return choices;
    }
};

} // namespace

TEST_F(CsvWordImport, ReadsFilesIntoTheCourse)
{
    // The count is of words new to the course, so three lines for the same word give 1. A line
    // needs a word and a second field that are not blank. A second field of only ; is not blank:
    // its word is added and counted, without translations. The text with the control characters is
    // given its length of 29, since the zero byte in it would otherwise end the string early.
    const std::vector<ImportCase> cases = {
        {"header imported from row 1", "Foreign;Native;Group\nhaus;house;Nouns\n", Choices(';'), 2,
         "<Foreign>:Native{Group} <haus>:house{Nouns} "},
        {"header skipped from row 2", "Foreign;Native;Group\r\nhaus;house;Nouns\r\n", Choices(';', 1), 1,
         "<haus>:house{Nouns} "},
        {"empty second field skips the line and its group", "cat;;Animals\ndog;Hund\n", Choices(';'), 1,
         "<dog>:Hund{} "},
        {"translations split at ; and , and trimmed", "dog,\"Hund, ,Rüde;;Köter \",Tiere\n", Choices(','), 1,
         "<dog>:Hund,Rüde,Köter{Tiere} "},
        {"only translation separators still count", "cat,;\n", Choices(','), 1, "<cat>:{} "},
        {"white space before the separator stays", "apple ,Apfel\napple,Apfel\n", Choices(','), 2,
         "<apple >:Apfel{} <apple>:Apfel{} "},
        {"repeated word counts once, gathers translations and groups",
         "a\tx\tG1\na\ty\tG2\na\tx\tG1\n", Choices('\t'), 1, "<a>:x,y{G1,G2} "},
        {"no separator chosen reads semicolons", "a;b,c;g\n", CsvChoices(), 1, "<a>:b,c{g} "},
        {"apostrophe delimiter", "'it''s';'x;y'\n", Choices(';', 0, '\''), 1, "<it's>:x,y{} "},
        {"fields beyond the third are ignored", "a;b;g;extra;more\n", Choices(';'), 1, "<a>:b{g} "},
        {"start row beyond the last line", "a;b\n", Choices(';', 5), 0, ""},
        {"empty file", "", Choices(';'), 0, ""},
        {"byte-order mark is not part of the first word", "\xEF\xBB\xBFhaus;house\n", Choices(';'), 1,
         "<haus>:house{} "},
        {"byte-order mark before a skipped header", "\xEF\xBB\xBFhead;er\nhaus;house\n", Choices(';', 1), 1,
         "<haus>:house{} "},
        {"control characters become spaces", std::string("\"a\tb\";\"x\ty,z\x01\";\"G\tH\"\nc\x7f" "d;e\0f\n", 29),
         Choices(';'), 2, "<a b>:x y,z{G H} <c d>:e f{} "},
        {"blank fields after the controls are empty", "\"   \";x\n\"\t\x01\";y\nz;\" \r \"\nw;v;\" \t\"\n",
         Choices(';'), 1, "<w>:v{} "},
        {"a group holding ; adds no membership", "a,b,\"G;H\"\nc,d,\";\"\n", Choices(','), 2,
         "<a>:b{} <c>:d{} "},
    };
    ExpectImports(cases);
    // The course here is the one left by the last case, because each case starts anew. The case
    // with G;H and ; as groups must therefore stay at the end of the table, or these two checks
    // prove nothing.
    EXPECT_EQ(data->FindGroup(";"), -1);
    EXPECT_EQ(data->FindGroup("G;H"), -1);
}

TEST_F(CsvWordImport, ExistingWordKeepsItsMarksAndSecondImportAddsNothing)
{
    int apple = -1;
    ASSERT_TRUE(data->AddWord("apple", apple));
    const wxString spelling = wxString::FromUTF8("ˈæpl");
    data->SetSpelling(apple, ToUtf8(spelling));
    int known = -1;
    ASSERT_TRUE(data->AddNative(apple, "Apfel", known));
    // Values unlike those of a new translation, which is to be learned and has 0 right and 0
    // wrong, so a reset by the import would show.
    data->SetNativeToLearn(known, false);
    data->SetRight(known, 3, false);
    data->SetWrong(known, 2, false);
    int fruit = -1;
    ASSERT_TRUE(data->AddGroup("Fruit", fruit));

    const std::string file = "apple;Apfel,Apfelbaum;Fruit\npear;Birne;Fruit\n";
    // Only pear counts. The existing apple gains the translation Apfelbaum and the group, but is
    // no new word.
    EXPECT_EQ(Import(file, Choices(';')), 1);
    EXPECT_EQ(Describe(), "<apple>:Apfel,Apfelbaum{Fruit} <pear>:Birne{Fruit} ");
    // The group is found by its name and keeps its id instead of being made a second time.
    EXPECT_EQ(data->FindGroup("Fruit"), fruit);

    ForeignWord word;
    ASSERT_TRUE(data->GetWord(apple, word));
    EXPECT_EQ(FromUtf8(word.spelling), spelling);
    NativeEntry entry;
    ASSERT_TRUE(data->GetNative(known, entry));
    EXPECT_FALSE(entry.toLearn);
    EXPECT_EQ(entry.right, 3);
    EXPECT_EQ(entry.wrong, 2);
    // The translation added to an existing word starts with fresh marks and does not take over
    // those of Apfel.
    ASSERT_TRUE(data->GetNative(data->FindNative(apple, "Apfelbaum"), entry));
    EXPECT_TRUE(entry.toLearn);
    EXPECT_EQ(entry.right, 0);
    EXPECT_EQ(entry.wrong, 0);

    // Word, translation and group are all there by now, so the same file adds nothing and counts
    // 0.
    EXPECT_EQ(Import(file, Choices(';')), 0);
    EXPECT_EQ(Describe(), "<apple>:Apfel,Apfelbaum{Fruit} <pear>:Birne{Fruit} ");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CsvWordImport, UnreadableFileIsAnErrorAndChangesNothing)
{
    ASSERT_TRUE(data->AddWord("keep"));
    struct Case
    {
        const char* what;
        std::string bytes; // empty: no file at all
        CsvCharset charset;
    };
    // The second case needs a local character set that refuses a lone E4, such as UTF-8; under a
    // Latin-1 locale the file would be imported.
    const std::vector<Case> cases = {
        {"not UTF-8", "K\xe4se;cheese\n", CsvCharset::Utf8},
        {"not the local character set", "K\xe4se;cheese\n", CsvCharset::Local},
        {"no such file", "", CsvCharset::Utf8},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        // The missing file has a path of its own, so the file of the case before stays in place
        // for the read after the loop.
        const wxString path = Path() + (c.bytes.empty() ? "-missing" : "");
        if (!c.bytes.empty()) {
            ASSERT_TRUE(WriteBytes(path, c.bytes));
        }
        EXPECT_EQ(ImportCsvWords(path, c.charset, Choices(';')), -1) << c.what;
        ASSERT_EQ(ui.messages.size(), 1u) << c.what;
        EXPECT_EQ(ui.messages[0].text, "Can not read file (" + path + ")") << c.what;
        EXPECT_EQ(ui.messages[0].caption, "Error") << c.what;
        EXPECT_TRUE(ui.messages[0].Is(MessageIcon::Error)) << c.what;
        EXPECT_EQ(Describe(), "<keep>:{} ") << c.what;
        EXPECT_EQ(data->FindGroup(""), -1);
    }

    // The same bytes in a locale whose character set has them are text.
    const wxCSConv latin1("ISO-8859-1");
    CsvFile file;
    // Path() still holds the bytes written by the second case. The converter passed in is used in
    // place of the locale's, and in ISO-8859-1 the byte E4 is ä. The line comes back as UTF-8, so
    // that one byte has become two.
    ASSERT_EQ(file.Read(Path(), CsvCharset::Local, latin1), CsvFile::Status::Read);
    ASSERT_TRUE(file.NextLine());
    EXPECT_EQ(file.GetLineBytes(), "Käse;cheese");
}

TEST_F(CsvWordImport, LocalCharacterSetReadsUtf8)
{
    // Works only where the locale's character set is UTF-8, which the tests count on.
    EXPECT_EQ(Import("Käse;cheese\n", Choices(';'), CsvCharset::Local), 1);
    EXPECT_EQ(Describe(), "<Käse>:cheese{} ");
}

TEST_F(CsvWordImport, RowsOfMillionsOfFieldsGiveTheirFirstThree)
{
    // Two million fields in 16 MB; what follows the third is not read, but
    // the whole file must still be text of its character set.
    std::string row = "w\xc3\xb6rt;Wort, Ding;Gruppe";
    // Counting from 3 to 1999999 brings the row, with its three real fields, to two million. The
    // remainder keeps each number to six digits, so a filler field takes at most 8 bytes with its
    // separator, about 16 MB in all.
    for (int i = 3; i < 2000000; ++i)
        row += ";f" + std::to_string(i % 1000000);
    // The filler from f3 on, with commas for the last case. The first three fields are left out,
    // as that case writes them quoted, with spaces around the separator that must not become part
    // of a field.
    std::string commas = row.substr(row.find(";f3"));
    std::replace(commas.begin(), commas.end(), ';', ',');
    const std::vector<ImportCase> cases = {
        {"one row", row + "\n", Choices(';'), 1, "<w\xc3\xb6rt>:Wort,Ding{Gruppe} "},
        {"the row and a short one, from row 2", "a;b\n" + row + "\r\nc;d\n", Choices(';', 1), 2,
         "<w\xc3\xb6rt>:Wort,Ding{Gruppe} <c>:d{} "},
        {"quoted fields and another separator", "\"w\xc3\xb6rt\",\"Wort; Ding\" , \"Gruppe\"" + commas, Choices(','), 1,
         "<w\xc3\xb6rt>:Wort,Ding{Gruppe} "},
    };
    ExpectImports(cases);

    // The bad byte stands behind the last field, far past the three that are used, and still the
    // whole file is refused. The course must be new here, since the cases above left theirs
    // behind.
    Restart();
    ui.messages.clear();
    EXPECT_EQ(Import(row + "\xff\n", Choices(';')), -1);
    EXPECT_EQ(Describe(), "");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Can not read file (" + Path() + ")");
}

TEST_F(CsvWordImport, FieldOfThousandsOfTranslationsGivesEachOnceInOrder)
{
    // More translations than are taken at once, some again after the first
    // thousands; a quoted word with a doubled delimiter and a control.
    std::string natives;
    std::vector<std::string> expected;
    for (int i = 0; i < 10000; ++i) {
        expected.push_back("t" + std::to_string(i));
        // Both translation separators occur, with and without a space after them: t0;t1, t2, t3;t4
        // and so on. The field separator is a tab, so all of this is one field.
        natives += expected.back() + (i % 3 ? ", " : ";");
    }
    natives += "t0,t9999, t4096 ;t4095;\"t\x02x\"\"\"";
    // This translation stands inside a field that does not begin with a quote, so its quotes are
    // plain text and all stay; only the control character becomes a space.
    expected.push_back("\"t x\"\"\"");
    EXPECT_EQ(Import("\"w\"\"\x01\xc3\xb6\"\t" + natives + "\tg\n", Choices('\t')), 1);
    // The word's field does begin with a quote, so here the outer quotes go, the doubled one
    // becomes single, and the control character turns into a space.
    const int id = data->FindWord("w\" \xc3\xb6");
    ASSERT_NE(id, -1);
    std::vector<std::string> got;
    LinkPosition position;
    while (data->NextNativeOf(position, id))
        got.push_back(data->GetNativeText(position.Id()));
    // Comparing the full lists checks order and repeats at once: t0, t9999, t4096 and t4095 come
    // again at the end of the field and must not appear twice.
    EXPECT_EQ(got, expected);
    EXPECT_EQ(data->GetGroupName(1), "g");
}
