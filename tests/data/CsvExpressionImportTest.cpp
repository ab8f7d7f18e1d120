/*
 * Checks ImportCsvExpressions, which reads lines of text and translation, cuts the text into
 * tokens and attaches the pair to the course words those tokens name. The count it returns is of
 * attachments, not of lines, and -1 means the file could not be read. The fixture starts each test
 * with the same five words; Import writes the bytes to a file and imports them, and Describe turns
 * the resulting links into one string to compare. Two limits shape the expected numbers: a word
 * takes the same pair only once and holds at most 15 expressions.
 */
#include "dictionary/core/CsvExpressionImport.h"

#include "tests/support/DataTest.h"

#include <wx/strconv.h>

namespace {

class CsvExpressionImport : public DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        AddCourse();
    }

    // "Apple" is the only word with a capital, which lets the cases tell an exact match from the
    // fallback to lower case.
    void AddCourse()
    {
        for (const char* word : {"the", "red", "house", "Apple", "pie"})
            Word(word);
    }

    // fromRow counts from zero, so 1 skips a header line. The busy indicator must be back at zero
    // after the import.
    int Import(const std::string& bytes, size_t fromRow = 0, wxUniChar separator = ';')
    {
        EXPECT_TRUE(WriteBytes(Path(), bytes));
        CsvChoices choices;
        choices.separator = separator;
        choices.fromRow = fromRow;
        const int count = ImportCsvExpressions(Path(), CsvCharset::Utf8, choices);
        EXPECT_EQ(ui.busyDepth, 0);
        return count;
    }

    wxString Path() const { return home.Path() + "/expressions.csv"; }

    // Every word's expressions as "word[text=translation|...]", in id order;
    // words without expressions are left out.
    std::string Describe() const
    {
        std::string text;
        // Walks the ids from 1 until a text is empty, so it relies on ids without gaps.
        for (int id = 1; !data->GetWordText(id).empty(); ++id) {
            // A new position for each word: NextExpressionOf moves it along the word's links, and
            // Id() then names the expression reached.
            LinkPosition position;
            std::string list;
            while (data->NextExpressionOf(position, id)) {
                list += (list.empty() ? "" : "|") + data->GetExpressionText(position.Id()) + "=" +
                        data->GetExpressionTranslation(position.Id());
            }
            if (!list.empty())
                text += data->GetWordText(id) + "[" + list + "] ";
        }
        return text;
    }
};

} // namespace

TEST_F(CsvExpressionImport, AttachesEachExpressionToTheWordsItHolds)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        size_t fromRow;
        int count;
        std::string course;
    };
    // Tokens are looked up as written, then in lower case: "Apple pie" finds both words, while
    // "apple pie" and "APPLE pie" find only "pie", four attachments in all. The text needs a space
    // to count as an expression, so a single quoted "red,house" gives nothing although a comma
    // cuts tokens. Tokens are cut before controls are blanked, which is why a TAB between two
    // words hides both.
    const std::vector<Case> cases = {
        {"one expression attached to three words", "the red house;das rote Haus\n", 0, 3,
         "the[the red house=das rote Haus] red[the red house=das rote Haus] house[the red house=das rote Haus] "},
        {"a repeated word receives it once", "red red house;x\n", 0, 2, "red[red red house=x] house[red red house=x] "},
        {"capitals find the lower-case word", "The House;x\n", 0, 2, "the[The House=x] house[The House=x] "},
        {"lower case never finds a capitalised word", "apple pie;x\nAPPLE pie;y\nApple pie;z\n", 0, 4,
         "Apple[Apple pie=z] pie[apple pie=x|APPLE pie=y|Apple pie=z] "},
        {"runs of the delimiters cut the tokens", "(the) \"red\": house!?|pie.;x\n", 0, 4,
         "the[(the) \"red\": house!?|pie.=x] red[(the) \"red\": house!?|pie.=x] "
         "house[(the) \"red\": house!?|pie.=x] pie[(the) \"red\": house!?|pie.=x] "},
        {"a field without a space is no expression", "house.;x\n\"red,house\";x\n", 0, 0, ""},
        {"an apostrophe stays in its token", "the house's;x\n", 0, 1, "the[the house's=x] "},
        {"unknown words are passed over", "a big house;x\n", 0, 1, "house[a big house=x] "},
        {"a line without a translation is skipped", "the red;\nthe red\n", 0, 0, ""},
        {"the same text with another translation is added", "the red;x\nthe red;y\nthe red;x\n", 0, 4,
         "the[the red=x|the red=y] red[the red=x|the red=y] "},
        {"a token holding a TAB is looked up with it; the stored texts are blanked",
         "\"the red\thouse\x01\";\"x\ty\"\n\"pie\t the\";z\n", 0, 2, "the[the red house =x y|pie  the=z] "},
        {"a TAB is no space", "\"red\thouse\";x\n\"the\x01pie\";x\n", 0, 0, ""},
        {"byte-order mark is not part of the first token", "\xEF\xBB\xBFthe red;x\n", 0, 2,
         "the[the red=x] red[the red=x] "},
        {"header skipped from row 2", "Foreign;Native\nthe pie;x\n", 1, 2, "the[the pie=x] pie[the pie=x] "},
        {"start row beyond the last line", "the red;x\n", 5, 0, ""},
        {"empty file", "", 0, 0, ""},
    };
    for (const Case& c : cases) {
        // Each case needs an empty course; links left from the one before would show up in
        // Describe and lower the count.
        Restart();
        AddCourse();
        EXPECT_EQ(Import(c.bytes, c.fromRow), c.count) << c.what;
        EXPECT_EQ(Describe(), c.course) << c.what;
        EXPECT_TRUE(ui.messages.empty()) << c.what;
    }
}

TEST_F(CsvExpressionImport, SecondImportOfTheSameFileAddsNothing)
{
    const std::string file = "the red house;das rote Haus\nred pie;x\n";
    // The first line attaches to three words and the second to two.
    EXPECT_EQ(Import(file), 5);
    const std::string course = Describe();
    EXPECT_EQ(Import(file), 0);
    EXPECT_EQ(Describe(), course);
    // One from each line, still two after the second import.
    EXPECT_EQ(data->CountExpressions(data->FindWord("red")), 2);
}

TEST_F(CsvExpressionImport, FullWordsReceiveNoneButTheOthersStill)
{
    const int red = data->FindWord("red");
    const int house = data->FindWord("house");
    // Brings "red" to 14, and "house" to 15 with the extra one below.
    for (int i = 0; i < 14; ++i) {
        ASSERT_TRUE(data->AddExpression(red, ToUtf8(wxString::Format("red %d", i)), ""));
        ASSERT_TRUE(data->AddExpression(house, ToUtf8(wxString::Format("house %d", i)), ""));
    }
    ASSERT_TRUE(data->AddExpression(house, "house 14", ""));

    // 14 takes one more; 15 takes none.
    EXPECT_EQ(Import("the red house;a\n"), 2);
    EXPECT_EQ(data->CountExpressions(red), 15);
    EXPECT_EQ(data->CountExpressions(house), 15);
    EXPECT_EQ(data->CountExpressions(data->FindWord("the")), 1);

    // Now "red" is full as well, which leaves only "the".
    EXPECT_EQ(Import("the red house;b\n"), 1);
    EXPECT_EQ(data->CountExpressions(red), 15);
    EXPECT_EQ(data->CountExpressions(data->FindWord("the")), 2);
}

TEST_F(CsvExpressionImport, UnreadableFileIsAnErrorAndChangesNothing)
{
    // Bytes that are not UTF-8 and a file that does not exist must end in the same message.
    for (const bool missing : {false, true}) {
        ui.messages.clear();
        const wxString path = Path() + (missing ? "-missing" : "");
        if (!missing) {
            // The literal is split because the "d" would otherwise be read as another hex digit of
            // the escape.
            ASSERT_TRUE(WriteBytes(path, "the r\xe4" "d house;x\n"));
        }
        // Called directly because Import would first write the file.
        EXPECT_EQ(ImportCsvExpressions(path, CsvCharset::Utf8, CsvChoices()), -1);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "Can not read file (" + path + ")");
        EXPECT_EQ(ui.messages[0].caption, "Error");
        EXPECT_TRUE(ui.messages[0].Is(MessageIcon::Error));
        EXPECT_EQ(Describe(), "");
    }
}

TEST_F(CsvExpressionImport, TokensAreCutAsReadAndTheTextIsStoredBlanked)
{
    for (const char* word : {"walk", "caf\xc3\xa9", "now"})
        ASSERT_NE(Word(wxString::FromUTF8(word)), -1);
    // The tokens are "walk\tcafé" as a whole and "now", so neither "walk" nor "café" is found,
    // although the stored text shows them apart.
    EXPECT_EQ(Import("\"walk\tcaf\xc3\xa9 now\";x\n"), 1);
    EXPECT_EQ(Describe(), "now[walk caf\xc3\xa9 now=x] ");

    // No import makes a word with a TAB, but a token with one finds it, in
    // lower case too.
    ASSERT_NE(Word(wxString::FromUTF8("walk\tcaf\xc3\xa9")), -1);
    // "Walk\tcafé" is not in the course as written, but its lower-case form is; together with
    // "now" that makes two.
    EXPECT_EQ(Import("\"Walk\tcaf\xc3\xa9 now\";y\n"), 2);
    EXPECT_EQ(Describe(), "now[walk caf\xc3\xa9 now=x|Walk caf\xc3\xa9 now=y] walk\tcaf\xc3\xa9[Walk caf\xc3\xa9 now=y] ");
}

TEST_F(CsvExpressionImport, LongLinesGoOnceToEveryWordTheyName)
{
    // 500,000 tokens in 2 MB: words of the course again and again, and others.
    std::string tokens;
    // Four tokens take 15 bytes, so the whole comes to 1,875,000. "House, " is found through lower
    // case.
    for (int i = 0; i < 500000; ++i)
        tokens += i % 4 == 0 ? "the " : i % 4 == 1 ? "House, " : i % 4 == 2 ? "x " : "y ";
    tokens.pop_back();
    std::string lines;
    // Twenty lines with the same text and the translations 0 to 19. Imported twice in a row they
    // still give each word only the first 15, hence 30 attachments for two words.
    for (int i = 0; i < 20; ++i)
        lines += tokens.substr(0, 4000) + ";" + std::to_string(i) + "\n";
    struct Case
    {
        const char* what;
        std::string bytes;
        int count;
        std::string translations; // of the words that have expressions
    };
    const std::vector<Case> cases = {
        {"one line of 500,000 tokens", tokens + ";long\n", 2, "the[long] house[long] "},
        {"the line with another translation", tokens + ";long\n" + tokens + ";other\n", 4,
         "the[long|other] house[long|other] "},
        {"a word stops at 15 expressions", lines + lines, 30,
         "the[0|1|2|3|4|5|6|7|8|9|10|11|12|13|14] house[0|1|2|3|4|5|6|7|8|9|10|11|12|13|14] "},
    };
    for (const Case& c : cases) {
        Restart();
        AddCourse();
        EXPECT_EQ(Import(c.bytes), c.count) << c.what;
        std::string translations;
        for (int id = 1; !data->GetWordText(id).empty(); ++id) {
            LinkPosition position;
            std::string list;
            while (data->NextExpressionOf(position, id)) {
                // Only the start of the text is looked at, and as a position, so a failure does
                // not print two megabytes.
                EXPECT_EQ(data->GetExpressionText(position.Id()).rfind("the House, x y the House, x y", 0), 0u);
                list += (list.empty() ? "" : "|") + data->GetExpressionTranslation(position.Id());
            }
            if (!list.empty())
                translations += data->GetWordText(id) + "[" + list + "] ";
        }
        EXPECT_EQ(translations, c.translations) << c.what;
    }
}
