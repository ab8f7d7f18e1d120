/*
 * Covers what the course data prepares for display and output: spelling texts, joined lists,
 * filtered word lists, statistics, export lines and the choice of a sound file. The tests build
 * words in and out of groups, then switch the active groups or the settings and compare the texts
 * and numbers that come back. The active groups are the filter shared by lists, statistics and
 * export, and with none active the whole course passes. Words, groups and settings persist through
 * a test, so later steps build on earlier ones.
 */
#include "tests/support/DataTest.h"

#include <wx/filename.h>
#include <wx/textfile.h>

namespace {

class CDataViews : public DataTest
{
protected:
    // Drops the ids so that content and order can be compared in one go.
    static std::vector<wxString> Texts(const std::vector<ListItem>& items)
    {
        std::vector<wxString> texts;
        for (const ListItem& item : items)
            texts.push_back(item.text);
        return texts;
    }
};

} // namespace

// View 0 gives the bare spelling. Views 1 to 6 each depend on a display setting of their own and
// put the spelling in brackets after a space, ready to be appended to a word. Other view numbers
// give an empty text.
TEST_F(CDataViews, SpellingTexts)
{
    const int ab = Word("haus", "ab");
    const int plain = Word("plain");
    struct Case
    {
        int word;
        int view;
        const char* key; // the display setting switched for the case, or null
        int on;
        const char* expected;
    };
    // A word without a spelling and an unknown word give an empty text even with the setting on,
    // so no empty brackets appear.
    const std::vector<Case> cases = {
        {ab, 0, nullptr, 0, "ab"},       {plain, 0, nullptr, 0, ""},      {999, 0, nullptr, 0, ""},
        {ab, 1, "learn_manual", 1, " [ab]"}, {ab, 1, "learn_manual", 0, ""},
        {ab, 2, "learn_auto", 1, " [ab]"},   {ab, 2, "learn_auto", 0, ""},
        {ab, 3, "card", 1, " [ab]"},         {ab, 3, "card", 0, ""},
        {ab, 4, "for_nat", 1, " [ab]"},      {ab, 4, "for_nat", 0, ""},
        {ab, 5, "nat_for", 1, " [ab]"},      {ab, 5, "nat_for", 0, ""},
        {ab, 6, "spelling", 1, " [ab]"},     {ab, 6, "spelling", 0, ""},
        {plain, 3, "card", 1, ""},           {999, 3, "card", 1, ""},
        {ab, 7, nullptr, 0, ""},             {ab, -1, nullptr, 0, ""},
    };
    for (const Case& c : cases) {
        // Every other view on, so a view reading the wrong key shows up.
        for (const char* key : {"learn_manual", "learn_auto", "card", "for_nat", "nat_for", "spelling"})
            data->SetIntSetting('x', key, 1, false);
        // Has to come after the loop that switches everything on, or that loop would undo it.
        if (c.key)
            data->SetIntSetting('x', c.key, c.on, false);
        EXPECT_EQ(data->GetSpelling(c.word, c.view), c.expected) << "view " << c.view << " " << (c.key ? c.key : "");
        // With one setting off, the other five views must still show the spelling; this catches a
        // setting wired to a second view.
        if (c.key && c.on == 0) {
            for (int other = 1; other <= 6; ++other) {
                if (other != c.view) {
                    EXPECT_EQ(data->GetSpelling(ab, other), " [ab]") << c.key << " switched view " << other;
                }
            }
        }
    }
    for (const char* key : {"learn_manual", "learn_auto", "card", "for_nat", "nat_for", "spelling"})
        data->SetIntSetting('x', key, 0, false);
    EXPECT_EQ(data->GetSpelling(ab, 0), "ab") << "the stored spelling ignores the display settings";
}

TEST_F(CDataViews, NativesAndGroupTexts)
{
    const int w = Word("w");
    Native(w, "x");
    Native(w, "y", false);
    Native(w, "z");
    // The known native y is included: the text lists the natives whatever their learning flag.
    EXPECT_EQ(data->GetNativesText(w), "x; y; z");
    EXPECT_EQ(data->GetNativesText(Word("bare")), "");
    EXPECT_EQ(data->GetNativesText(999), "");

    EXPECT_EQ(data->GetActiveGroupsText(), "All words");
    data->SetWordGroup(w, "zeta", true);
    data->SetWordGroup(w, "alpha", true); // later id, earlier name
    data->SetWordGroup(w, "mid", true);
    ASSERT_TRUE(data->SetActiveGroups("alpha;zeta;"));
    // The groups appear in id order. Neither the names nor the order in the setting decides, since
    // both would put alpha first.
    EXPECT_EQ(data->GetActiveGroupsText(), "zeta; alpha");
    ASSERT_TRUE(data->SetActiveGroups(";"));
    EXPECT_EQ(data->GetActiveGroupsText(), "All words");
}

// The names are picked so that the sorted order differs from the order of adding, and the capital
// B shows that sorting goes by character code: "B-outside" comes before "a-known".
TEST_F(CDataViews, ListCollectors)
{
    const int learning = Word("b-learning");
    const int known = Word("a-known");
    const int bare = Word("c-bare");
    const int outside = Word("B-outside");
    Native(learning, "x");
    Native(known, "k", false);
    Native(outside, "o");
    for (int w : {learning, known, bare})
        data->SetWordGroup(w, "in", true);
    data->SetWordGroup(outside, "out", true);

    using Texts_ = std::vector<wxString>;
    // Filter 1 asks for active words, and while no group is active that means the whole list.
    EXPECT_EQ(Texts(data->CollectWordList(1)), (Texts_{"B-outside", "a-known", "b-learning", "c-bare"}));
    ASSERT_TRUE(data->SetActiveGroups("in"));
    struct Case
    {
        int filter;
        Texts_ expected;
    };
    // Filter 0 and the out-of-range -5 ignore the active groups. The others keep to them: 1 takes
    // the active words, 2 those with something to learn, 3 those with natives but nothing to
    // learn, 4 those without a native. "B-outside" has a native to learn and is still missing from
    // 2.
    const std::vector<Case> cases = {
        {0, {"B-outside", "a-known", "b-learning", "c-bare"}},
        {-5, {"B-outside", "a-known", "b-learning", "c-bare"}},
        {1, {"a-known", "b-learning", "c-bare"}},
        {2, {"b-learning"}},
        {3, {"a-known"}},
        {4, {"c-bare"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Texts(data->CollectWordList(c.filter)), c.expected) << "filter " << c.filter;
    const std::vector<ListItem> words = data->CollectWordList(0);
    // The list is sorted, so this makes sure that each id moved along with its text.
    for (const ListItem& item : words)
        EXPECT_EQ(FromUtf8(data->GetWordText(item.id)), item.text);

    const std::vector<ListItem> groups = data->CollectGroupList();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].text, "in");
    // A group is checked when it is active, and the list holds the inactive ones as well.
    EXPECT_TRUE(groups[0].checked);
    EXPECT_EQ(groups[1].text, "out");
    EXPECT_FALSE(groups[1].checked);

    int e1 = -1, e2 = -1;
    data->AddExpression(learning, "first", "", e1);
    data->AddExpression(learning, "second", "zweite", e2);
    const std::vector<ListItem> expressions = data->CollectExpressionList(learning);
    ASSERT_EQ(expressions.size(), 2u);
    // The dash appears only when there is a translation.
    EXPECT_EQ(expressions[0].text, "first");
    EXPECT_EQ(expressions[0].id, e1);
    EXPECT_EQ(expressions[1].text, "second - zweite");
    EXPECT_EQ(expressions[1].id, e2);
    EXPECT_TRUE(data->CollectExpressionList(999).empty());
}

TEST_F(CDataViews, Statistics)
{
    WordStats stats;
    stats.words = 77; // every field is set by each call
    stats.knownActiveNatives = 5;
    data->GetStats(stats);
    EXPECT_EQ(stats.words, 0);
    EXPECT_EQ(stats.knownActiveNatives, 0);
    EXPECT_EQ(stats.activeGroupsText, "All words");

    // in group: learning (2 entries, one known), known (1 known), bare
    // outside: other (1 known, 1 to learn), otherKnown (1 known), otherBare
    const int learning = Word("learning"), known = Word("known"), bare = Word("bare");
    const int other = Word("other"), otherKnown = Word("otherKnown"), otherBare = Word("otherBare");
    // Six natives, four of them known: l2, k1, o1 and ok. Two words are known through and through,
    // known and otherKnown, and two have no native. The word other has one native of each kind, so
    // it must not count as known.
    Native(learning, "l1");
    Native(learning, "l2", false);
    Native(known, "k1", false);
    Native(other, "o1", false);
    Native(other, "o2");
    Native(otherKnown, "ok", false);
    data->AddExpression(learning, "e", "");
    data->AddExpression(other, "f", "g");
    for (int w : {learning, known, bare})
        data->SetWordGroup(w, "in", true);
    // The words other and otherKnown stay without a group, so they count as active only while no
    // filter is set.
    data->SetWordGroup(otherBare, "out", true);
    ASSERT_FALSE(data->IsWordToLearn(otherKnown));

    struct Expected
    {
        const char* groups;
        const char* text;
        int activeWords, knownActiveWords, activeNatives, knownActiveNatives;
    };
    // The empty text lifts the filter, so the active numbers equal the totals. For "in" the
    // natives are l1, l2 and k1, which makes three with two known. For "out" there is one word
    // without natives; having none to learn doesn't make it a known word.
    for (const Expected& e : {Expected{"", "All words", 6, 2, 6, 4}, Expected{"in", "in", 3, 1, 3, 2},
                              Expected{"out", "out", 1, 0, 0, 0}}) {
        data->SetActiveGroups(e.groups);
        data->GetStats(stats);
        // These six describe the whole course and must not move with the filter.
        EXPECT_EQ(stats.words, 6);
        EXPECT_EQ(stats.knownWords, 2);
        EXPECT_EQ(stats.wordsWithoutNative, 2);
        EXPECT_EQ(stats.natives, 6);
        EXPECT_EQ(stats.knownNatives, 4);
        EXPECT_EQ(stats.expressions, 2);
        EXPECT_EQ(stats.activeGroupsText, e.text);
        EXPECT_EQ(stats.activeWords, e.activeWords) << e.groups;
        EXPECT_EQ(stats.knownActiveWords, e.knownActiveWords) << e.groups;
        EXPECT_EQ(stats.activeNatives, e.activeNatives) << e.groups;
        EXPECT_EQ(stats.knownActiveNatives, e.knownActiveNatives) << e.groups;
    }
}

// Exported are the active words sorted by text, with word, natives and spelling separated by tabs.
// The lines carry CR LF whatever the platform's own line end is.
TEST_F(CDataViews, ExportLinesEndInCrLfOnEveryPlatform)
{
    const int w = Word("word", "s");
    Native(w, "x");
    Native(w, "y", false);
    const int bare = Word("bare");
    const int plain = Word("plain");
    Native(plain, "p");
    const int outside = Word("outside");
    Native(outside, "o");
    for (int id : {w, bare, plain})
        data->SetWordGroup(id, "g", true);
    data->SetWordGroup(outside, "h", true);
    ASSERT_TRUE(data->SetActiveGroups("g"));

    wxTextFile file;
    // Must be gone after the export, which replaces the content of the file object instead of
    // appending to it.
    file.AddLine("left over");
    // With false there is one line for each word, its natives joined by semicolons. The word bare
    // keeps its line with two empty fields, and outside is left out because its group isn't
    // active.
    EXPECT_EQ(data->ExportLines(file, false), 3);
    ASSERT_EQ(file.GetLineCount(), 3u);
    EXPECT_EQ(file[0], "bare\t\t");
    EXPECT_EQ(file[1], "plain\tp\t");
    EXPECT_EQ(file[2], "word\tx;y\ts");

    // With true there is one line for each native. It is three lines again, but different ones:
    // bare has none and drops out, while word takes two.
    EXPECT_EQ(data->ExportLines(file, true), 3);
    ASSERT_EQ(file.GetLineCount(), 3u);
    EXPECT_EQ(file[0], "plain\tp\t");
    EXPECT_EQ(file[1], "word\tx\ts");
    EXPECT_EQ(file[2], "word\ty\ts");
    for (size_t i = 0; i < file.GetLineCount(); ++i)
        EXPECT_EQ(file.GetLineType(i), wxTextFileType_Dos);

    const wxString path = home.Path() + "/export.csv";
    ASSERT_TRUE(file.Create(path));
    data->ExportLines(file, true);
    ASSERT_TRUE(file.Write());
    file.Close();
    // Read back as bytes, since reading it as text could hide which line ends are on disk.
    EXPECT_EQ(ReadBytes(path), "plain\tp\t\r\nword\tx\ts\r\nword\ty\ts\r\n");

    // Linking and unlinking leaves a group that exists but holds no word. An unknown name would
    // not do: it activates nothing, and then the whole course would be exported.
    data->SetWordGroup(Word("lonely"), "empty-later", true);
    data->SetWordGroup(data->FindWord("lonely"), "empty-later", false);
    data->SetActiveGroups("empty-later");
    EXPECT_EQ(data->ExportLines(file, false), 0);
    // An export without words still clears the lines of the one before.
    EXPECT_EQ(file.GetLineCount(), 0u);
}

TEST_F(CDataViews, PlayWordFindsTheFileAsTheLayoutSays)
{
    const wxString folder = home.Path() + "/snd";
    ASSERT_TRUE(wxFileName::Mkdir(folder + "/h", 0755, wxPATH_MKDIR_FULL));
    // The file lies in both places, so reading the wrong layout shows up as a wrong path and not
    // just as silence.
    ASSERT_TRUE(WriteBytes(folder + "/h/house.wav", "RIFF"));
    ASSERT_TRUE(WriteBytes(folder + "/house.wav", "RIFF"));
    const int house = Word("house");
    const int missing = Word("mouse");
    data->SetSetting('s', "path", folder, false);

    struct Case
    {
        int enabled;
        int layout;
        int word;
        const char* expected; // relative to the folder; null when nothing plays
    };
    // Layout 0 looks in a subfolder named after the first letter, layout 1 directly in the folder.
    // Nothing plays with the sound off, for a word without a file, or for an unknown word.
    const std::vector<Case> cases = {
        {0, 0, house, nullptr}, {1, 0, house, "/h/house.wav"}, {1, 1, house, "/house.wav"},
        {1, 0, missing, nullptr}, {1, 1, missing, nullptr}, {1, 0, 999, nullptr},
    };
    for (const Case& c : cases) {
        // The list collects each sound played, so what the case before left has to go first.
        ui.sounds.clear();
        data->SetIntSetting('s', "enabled", c.enabled, false);
        data->SetIntSetting('s', "file_layout", c.layout, false);
        data->PlayWord(c.word);
        if (c.expected) {
            EXPECT_EQ(ui.sounds, std::vector<wxString>{folder + c.expected}) << c.layout;
        } else {
            EXPECT_TRUE(ui.sounds.empty()) << c.layout << " " << c.word;
        }
    }

    // A folder that already ends in a separator gives a doubled one, which the
    // file system takes.
    ui.sounds.clear();
    data->SetSetting('s', "path", folder + "/", false);
    data->SetIntSetting('s', "file_layout", 0, false);
    data->PlayWord(house);
    EXPECT_EQ(ui.sounds, std::vector<wxString>{folder + "//h/house.wav"});
    // The words without a file were passed over in silence, with no message to the user.
    EXPECT_TRUE(ui.messages.empty());
}
