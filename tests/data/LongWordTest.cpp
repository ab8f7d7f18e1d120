// Words with thousands of entries and expressions, as real dictionaries give:
// the duplicate rules, the order of the links and the counts must hold there
// as on a word of a few, and such a word must survive the course file whole.
#include "tests/data/ZipBytes.h"
#include "tests/support/DataTest.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int Entries = 5000;

class LongWord : public DataTest
{
protected:
    std::vector<int> Natives(int word)
    {
        std::vector<int> ids;
        LinkPosition position;
        while (data->NextNativeOf(position, word))
            ids.push_back(position.Id());
        return ids;
    }

    std::vector<int> Expressions(int word)
    {
        std::vector<int> ids;
        LinkPosition position;
        while (data->NextExpressionOf(position, word))
            ids.push_back(position.Id());
        return ids;
    }

    static wxString EntryText(int i) { return wxString::Format(L"sens %d é", i); }
};

} // namespace

TEST_F(LongWord, DuplicateRulesOnThousandsOfLinks)
{
    const int word = Word("mot");
    const int other = Word("autre");
    std::vector<int> natives;
    std::vector<int> expressions;
    for (int i = 0; i < Entries; ++i) {
        natives.push_back(Native(word, EntryText(i)));
        int id = -1;
        ASSERT_TRUE(data->AddExpression(word, ToUtf8(EntryText(i)), ToUtf8(i % 2 ? wxString("tr") : wxString()), id));
        expressions.push_back(id);
        data->SetWordGroup(word, ToUtf8(wxString::Format("g%d", i % 300)), true);
    }
    ASSERT_EQ(Natives(word), natives);
    ASSERT_EQ(Expressions(word), expressions);

    struct Case
    {
        const char* what;
        int index;
    };
    for (const Case& c : {Case{"first", 0}, Case{"middle", Entries / 2}, Case{"last", Entries - 1}}) {
        SCOPED_TRACE(c.what);
        const wxString text = EntryText(c.index);
        EXPECT_EQ(data->FindNative(word, ToUtf8(text)), natives[c.index]);
        EXPECT_FALSE(data->AddNative(word, ToUtf8(text)));
        EXPECT_EQ(data->FindNative(other, ToUtf8(text)), -1);
        int id = -1;
        EXPECT_FALSE(data->AddExpression(word, ToUtf8(text), ToUtf8(c.index % 2 ? wxString("tr") : wxString()), id));
        EXPECT_EQ(id, expressions[c.index]); // the duplicate's id is handed back
        // A different translation is a different expression.
        EXPECT_TRUE(data->AddExpression(word, ToUtf8(text), "new", id));
        expressions.push_back(id);
    }
    // Letter case and a trailing space make a different entry.
    EXPECT_TRUE(data->AddNative(word, "SENS 1 \u00c9"));
    EXPECT_TRUE(data->AddNative(word, ToUtf8(EntryText(1) + " ")));
    EXPECT_EQ(data->CountNatives(word), Entries + 2);
    EXPECT_EQ(data->CountExpressions(word), Entries + 3);
    EXPECT_EQ(Expressions(word), expressions);

    // 300 groups, each once, in the order they were first given.
    std::vector<int> groups;
    LinkPosition position;
    while (data->NextGroupOf(position, word))
        groups.push_back(position.Id());
    ASSERT_EQ(groups.size(), 300u);
    EXPECT_EQ(FromUtf8(data->GetGroupName(groups.front())), "g0");
    EXPECT_EQ(FromUtf8(data->GetGroupName(groups.back())), "g299");
    data->SetWordGroup(word, "g150", false);
    data->SetWordGroup(word, "g150", false);
    data->SetWordGroup(word, "g150", true);
    groups.clear();
    position = LinkPosition();
    while (data->NextGroupOf(position, word))
        groups.push_back(position.Id());
    ASSERT_EQ(groups.size(), 300u);
    EXPECT_EQ(FromUtf8(data->GetGroupName(groups.back())), "g150"); // a new membership goes last

    // A removed entry can be added again, and goes last; the others keep their order.
    ASSERT_TRUE(data->RemoveNative(natives[10]));
    EXPECT_EQ(data->FindNative(word, ToUtf8(EntryText(10))), -1);
    int again = -1;
    EXPECT_TRUE(data->AddNative(word, ToUtf8(EntryText(10)), again));
    EXPECT_EQ(Natives(word).back(), again);
    EXPECT_EQ(Natives(word)[10], natives[11]);

    // An entry renamed onto another's text: the earlier entry is the one found.
    ASSERT_TRUE(data->SetNativeText(natives[20], ToUtf8(EntryText(30))));
    EXPECT_EQ(data->FindNative(word, ToUtf8(EntryText(30))), natives[20]);
    EXPECT_EQ(data->FindNative(word, ToUtf8(EntryText(20))), -1);
    ASSERT_TRUE(data->SetNativeText(natives[40], ToUtf8(EntryText(5))));
    EXPECT_EQ(data->FindNative(word, ToUtf8(EntryText(5))), natives[5]);

    ASSERT_TRUE(data->RemoveWord(word));
    EXPECT_EQ(data->CountNatives(word), 0);
    EXPECT_EQ(data->CountExpressions(word), 0);
    EXPECT_EQ(data->FindNative(word, ToUtf8(EntryText(0))), -1);
    EXPECT_TRUE(data->GetNativeOrder().empty());
    WordStats stats;
    data->GetStats(stats);
    EXPECT_EQ(stats.words, 1);
    EXPECT_EQ(stats.natives, 0);
    EXPECT_EQ(stats.expressions, 0);
}

TEST_F(LongWord, CourseFileRoundTripsByteForByte)
{
    std::string content = "O\nFmot\nsmo\n";
    for (int i = 0; i < Entries; ++i) {
        content += "N" + std::string(EntryText(i).utf8_str()) + "\nl" + std::to_string(i % 2) + "\nr" +
                   std::to_string(i % 7) + "\nw" + std::to_string(i % 3) + "\n";
    }
    for (int i = 0; i < 50; ++i)
        content += "Eexpression " + std::to_string(i) + "\ntà\n";
    content += "GLong\nFautre\nNsens 1 \xC3\xA9\nl1\nr0\nw0\nGLong\n";
    const wxString folder = home.DictFolder();
    wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(WriteBytes(folder + "default.tml", MakeZip(content)));

    data->LoadCourse();
    EXPECT_EQ(data->CountNatives(1), Entries);
    EXPECT_EQ(data->CountExpressions(1), 50);
    EXPECT_EQ(data->FindNative(1, ToUtf8(EntryText(Entries - 1))), Entries);
    ASSERT_TRUE(data->SaveCourse());
    EXPECT_EQ(ReadZip(folder + "default.tml").bytes, content);
}

// The course holds texts as UTF-8: the word list still comes in the order of
// the characters, beyond the first 65,536 as well, and the file holds them as
// they were given.
TEST_F(LongWord, WordsComeInTheOrderOfTheirCharacters)
{
    const wxString texts[] = {wxString::FromUTF8("\xF0\x9F\x98\x80"), wxString::FromUTF8("\xED\x9F\xBF"),
                              wxString::FromUTF8("\xEF\xBF\xBD"),     wxString(L"z\u00e9"),
                              wxString("ab"),                           wxString("a"),
                              wxString("a b"),                          wxString(L"\u00e9")};
    for (const wxString& text : texts) {
        const int id = Word(text);
        ASSERT_NE(id, -1);
        EXPECT_EQ(FromUtf8(data->GetWordText(id)), text);
        EXPECT_EQ(data->FindWord(ToUtf8(text)), id);
    }
    std::vector<wxString> listed;
    for (const ListItem& item : data->CollectWordList(0))
        listed.push_back(item.text);
    std::vector<wxString> sorted(std::begin(texts), std::end(texts));
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(listed, sorted);
    data->RenameWord("a", "zz");
    listed.clear();
    for (const ListItem& item : data->CollectWordList(0))
        listed.push_back(item.text);
    sorted.erase(std::find(sorted.begin(), sorted.end(), wxString("a")));
    sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), wxString("zz")), wxString("zz"));
    EXPECT_EQ(listed, sorted);

    ASSERT_TRUE(data->SaveCourse());
    const std::string saved = ReadZip(home.DictFolder() + "default.tml").bytes;
    EXPECT_NE(saved.find("\nF\xF0\x9F\x98\x80\n"), std::string::npos);
    EXPECT_NE(saved.find("\nF\xED\x9F\xBF\n"), std::string::npos);
}
