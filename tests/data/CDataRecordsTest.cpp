/*
 * Exercises the records of a course: words, their natives and expressions, groups, and the ids and
 * links that tie them together. Tests build small courses through the fixture's helpers, which
 * hand back the new ids, and then read the result through lookups, counts, link walks or a text
 * dump of the whole course. Expected ids such as 1 and 2 are written out as plain numbers, so they
 * hold only while each test starts from an empty course and adds records in the order shown.
 * Besides plain success, the tests pin down what a refused call leaves behind: its return value,
 * its out id and an unchanged course.
 */
#include "data/CourseText.h"
#include "data/engine/LineSplitter.h"
#include "tests/data/CourseDump.h"
#include "tests/support/DataTest.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

namespace {

// Adds two walks that gather linked ids into a vector, so a test can compare content and order in
// one expectation.
class CDataRecords : public DataTest
{
protected:
    // The position starts fresh and carries the walk from one call to the next, so it has to live
    // outside the loop. The walk ends when NextNativeOf returns false, and an unknown word simply
    // gives an empty vector.
    std::vector<int> Natives(int word)
    {
        std::vector<int> ids;
        LinkPosition pos;
        while (data->NextNativeOf(pos, word))
            ids.push_back(pos.Id());
        return ids;
    }
    // Same walk over the group links of a word. The ids come in the order in which the word was
    // linked to the groups, not sorted by name.
    std::vector<int> Groups(int word)
    {
        std::vector<int> ids;
        LinkPosition pos;
        while (data->NextGroupOf(pos, word))
            ids.push_back(pos.Id());
        return ids;
    }
};

} // namespace

// The cases share one course and run from top to bottom, so each relies on the ones before it.
// "other translation" gets id 2 because "expression" already took 1; moving or inserting a case
// shifts the expected ids.
TEST_F(CDataRecords, AddsAndRefusals)
{
    const int haus = Word("haus");
    // Later expectations count on this being the first id: "Haus" must then get 2. An assert stops
    // the test here rather than letting the table fail row by row.
    ASSERT_EQ(haus, 1);

    struct Case
    {
        const char* what;
        std::function<bool(int&)> add;
        bool result;
        int id; // expected out id; 99 = left unchanged
    };
    // Refusals treat the out id in three ways. An empty word or group sets it to -1, a duplicate
    // word, expression or group sets it to the id of the existing record, and a refused native, an
    // empty expression or an unknown word leaves it alone. Words compare with case, so "Haus" is
    // new beside "haus", and an expression is a duplicate only if its translation matches too.
    const std::vector<Case> cases = {
        {"empty word", [&](int& id) { return data->AddWord("", id); }, false, -1},
        {"existing word", [&](int& id) { return data->AddWord("haus", id); }, false, haus},
        {"word in other case", [&](int& id) { return data->AddWord("Haus", id); }, true, 2},
        {"native", [&](int& id) { return data->AddNative(haus, "house", id); }, true, 1},
        {"duplicate native", [&](int& id) { return data->AddNative(haus, "house", id); }, false, 99},
        {"empty native", [&](int& id) { return data->AddNative(haus, "", id); }, false, 99},
        {"native of unknown word", [&](int& id) { return data->AddNative(42, "x", id); }, false, 99},
        {"expression", [&](int& id) { return data->AddExpression(haus, "das Haus", "the house", id); }, true, 1},
        {"same expression", [&](int& id) { return data->AddExpression(haus, "das Haus", "the house", id); }, false, 1},
        {"other translation", [&](int& id) { return data->AddExpression(haus, "das Haus", "a house", id); }, true, 2},
        {"empty expression", [&](int& id) { return data->AddExpression(haus, "", "x", id); }, false, 99},
        {"expression of unknown word", [&](int& id) { return data->AddExpression(7, "a", "b", id); }, false, 99},
        {"group", [&](int& id) { return data->AddGroup("Nouns", id); }, true, 1},
        {"existing group", [&](int& id) { return data->AddGroup("Nouns", id); }, false, 1},
        {"empty group", [&](int& id) { return data->AddGroup("", id); }, false, -1},
    };
    for (const Case& c : cases) {
        // Reset for each case, so that an id left untouched (99) can be told from -1 and from a
        // real id.
        int id = 99;
        EXPECT_EQ(c.add(id), c.result) << c.what;
        EXPECT_EQ(id, c.id) << c.what;
    }
    // The refused adds must leave no record: three native adds on this word gave one native, and
    // four expression adds gave two expressions.
    EXPECT_EQ(data->CountNatives(haus), 1);
    EXPECT_EQ(data->CountExpressions(haus), 2);
    EXPECT_EQ(data->FindGroup("Nouns"), 1);
    EXPECT_EQ(data->FindWord("Haus"), 2);
}

// A removed id leaves a gap: with word 2 gone the next word gets 3, and with native 1 gone the
// next native gets 2. An id kept by a caller therefore can't come to mean another record before
// Clear.
TEST_F(CDataRecords, IdsAreNeverReusedUntilClear)
{
    EXPECT_EQ(Word("a"), 1);
    EXPECT_EQ(Word("b"), 2);
    ASSERT_TRUE(data->RemoveWord(2));
    EXPECT_EQ(Word("c"), 3);
    EXPECT_EQ(Native(1, "x"), 1);
    ASSERT_TRUE(data->RemoveNative(1));
    EXPECT_EQ(Native(1, "x"), 2);

    // Stored before Clear to show that Clear empties the records and restarts the numbering but
    // keeps the settings.
    data->SetSetting('g', "active", "A;", false);
    data->Clear();
    EXPECT_EQ(data->FindWord("a"), -1);
    EXPECT_EQ(data->GetSetting('g', "active"), "A;");
    EXPECT_EQ(Word("z"), 1);
    EXPECT_EQ(Native(1, "x"), 1);
    int id = 0;
    EXPECT_TRUE(data->AddExpression(1, "e", "", id));
    EXPECT_EQ(id, 1);
    EXPECT_TRUE(data->AddGroup("g", id));
    EXPECT_EQ(id, 1);
}

// Removing a word takes its natives, its expressions and its group links along. The groups
// themselves stay, even B, which has no word left, and A stays active.
TEST_F(CDataRecords, RemoveWordCascades)
{
    const int w = Word("w");
    // The control: this word shares group A with the removed one, so its native and its link show
    // that the removal touches nothing beyond w.
    const int other = Word("other");
    const int n1 = Native(w, "one");
    const int n2 = Native(w, "two");
    const int kept = Native(other, "kept");
    data->AddExpression(w, "e", "t");
    data->SetWordGroup(w, "A", true);
    data->SetWordGroup(w, "B", true);
    data->SetWordGroup(other, "A", true);
    ASSERT_TRUE(data->SetActiveGroups("A;"));

    ASSERT_TRUE(data->RemoveWord(w));
    // A second removal finds nothing and says so by returning false.
    EXPECT_FALSE(data->RemoveWord(w));
    EXPECT_EQ(data->FindWord("w"), -1);
    EXPECT_EQ(data->GetNativeText(n1), "");
    EXPECT_EQ(data->GetNativeText(n2), "");
    EXPECT_EQ(data->GetNativeText(kept), "kept");
    EXPECT_EQ(data->CountExpressions(w), 0);
    EXPECT_TRUE(Groups(w).empty());
    EXPECT_NE(data->FindGroup("A"), -1);
    EXPECT_NE(data->FindGroup("B"), -1);
    EXPECT_TRUE(data->IsGroupActive("A"));
    EXPECT_EQ(Groups(other), std::vector<int>{data->FindGroup("A")});
}

// A rename changes the text under a fixed id, so the spelling and the natives, which hang on the
// id, stay with the word.
TEST_F(CDataRecords, RenameWord)
{
    const int a = Word("a");
    Word("b");
    data->SetSpelling(a, "sp");
    Native(a, "x");
    // Refused are the word's own present text, the text of another word, an empty text, and an
    // unknown word given by id or by text. The old text must still be found after all five.
    EXPECT_FALSE(data->RenameWord(a, "a"));
    EXPECT_FALSE(data->RenameWord(a, "b"));
    EXPECT_FALSE(data->RenameWord(a, ""));
    EXPECT_FALSE(data->RenameWord(77, "c"));
    EXPECT_FALSE(data->RenameWord("missing", "c"));
    EXPECT_EQ(data->FindWord("a"), a);
    ASSERT_TRUE(data->RenameWord("a", "c"));
    // The lookup by text has to follow the rename: the old text is gone and the new one leads to
    // the same id.
    EXPECT_EQ(data->FindWord("a"), -1);
    EXPECT_EQ(data->FindWord("c"), a);
    ForeignWord word;
    ASSERT_TRUE(data->GetWord(a, word));
    EXPECT_EQ(word.text, "c");
    EXPECT_EQ(word.spelling, "sp");
    EXPECT_EQ(data->CountNatives(a), 1);
}

// AddNative refuses a text the word already has, but SetNativeText accepts it, so one word can
// hold the same text twice. The lookup then answers with the first of them, and removing the
// second must not disturb it.
TEST_F(CDataRecords, SameNativeTextTwice)
{
    const int w = Word("w");
    const int first = Native(w, "one");
    const int second = Native(w, "two");
    ASSERT_TRUE(data->SetNativeText(second, "one"));
    EXPECT_EQ(data->FindNative(w, "one"), first);
    EXPECT_FALSE(data->AddNative(w, "one"));
    ASSERT_TRUE(data->RemoveNative(second));
    EXPECT_EQ(Natives(w), std::vector<int>{first});
}

// Flags and counters belong to the natives. Whether a word is to be learned is derived from them,
// and setting it on the word passes it down to them.
TEST_F(CDataRecords, NativeFlagsAndCounters)
{
    const int w = Word("w");
    const int n = Native(w, "x");
    NativeEntry entry;
    ASSERT_TRUE(data->GetNative(n, entry));
    EXPECT_TRUE(entry.toLearn);
    EXPECT_EQ(entry.right, 0);
    // With true as last argument the number is added to the counter: two calls with 1 give 2.
    data->SetRight(n, 1, true);
    data->SetRight(n, 1, true);
    data->SetWrong(n, 5, false);
    // An unknown native is ignored; the counters read below are those of n alone.
    data->SetRight(999, 1, true);
    data->SetNativeToLearn(n, false);
    ASSERT_TRUE(data->GetNative(n, entry));
    EXPECT_EQ(entry.right, 2);
    EXPECT_EQ(entry.wrong, 5);
    // The word's one native is switched off, so nothing is left to learn in the word.
    EXPECT_FALSE(data->IsWordToLearn(w));
    data->MarkAllToLearn();
    EXPECT_TRUE(data->IsWordToLearn(w));
    data->SetWordToLearn(w, false);
    // SetWordToLearn was called on the word, yet the change shows on the native.
    EXPECT_FALSE(data->IsNativeToLearn(n));
    EXPECT_FALSE(data->IsWordToLearn(12345));
    EXPECT_EQ(data->GetNativeWordId(n), w);
    EXPECT_EQ(data->GetNativeWordText(n), "w");
    EXPECT_EQ(data->GetNativeWordId(999), -1);
}

TEST_F(CDataRecords, WalksFollowLinkOrder)
{
    const int a = Word("a");
    const int b = Word("b");
    const int a1 = Native(a, "1");
    // Placed between the two natives of a, so their ids are 1 and 3. The walk over a has to step
    // over id 2, which belongs to another word.
    Native(b, "x");
    const int a2 = Native(a, "2");
    EXPECT_EQ(Natives(a), (std::vector<int>{a1, a2}));
    EXPECT_TRUE(Natives(99).empty());
    LinkPosition pos;
    EXPECT_TRUE(data->NextNativeOf(pos, b));
    EXPECT_FALSE(data->NextNativeOf(pos, b));
    EXPECT_FALSE(data->NextNativeOf(pos, b)); // stays over once the walk ended
}

// Words of a few links, as most are, around the count a word's record holds
// itself: the links keep their order through removals, through growing past
// that count, and while the records move as the course grows.
TEST_F(CDataRecords, FewLinksKeepTheirOrderAsTheCourseGrows)
{
    struct Case
    {
        int links;
        int removed; // index of the link removed, -1 for none
    };
    // The link counts run from 1 to 9 with removals at the front, in the middle and at the end. In
    // {1, 0} the word is emptied before it gets a new link. In {3, 0} the natives n0, n1, n2
    // become n1, n2, last.
    const Case cases[] = {{1, -1}, {1, 0}, {2, 1}, {3, 0}, {4, 3}, {4, 1}, {5, -1}, {5, 4}, {6, 2}, {9, 0}};
    struct Expected
    {
        int word;
        std::vector<int> natives;
        std::vector<int> groups;
    };
    std::vector<Expected> expected;
    for (size_t c = 0; c < std::size(cases); ++c) {
        Expected e;
        e.word = Word(wxString::Format("w%zu", c));
        for (int i = 0; i < cases[c].links; ++i) {
            e.natives.push_back(Native(e.word, wxString::Format("n%d", i)));
            // The group names repeat from word to word: the first word to use g0 creates it and
            // later words link to the same group. That is why the id is looked up by name instead
            // of being counted.
            data->SetWordGroup(e.word, ToUtf8(wxString::Format("g%d", i)), true);
            e.groups.push_back(data->FindGroup(ToUtf8(wxString::Format("g%d", i))));
        }
        if (cases[c].removed >= 0) {
            ASSERT_TRUE(data->RemoveNative(e.natives[cases[c].removed]));
            e.natives.erase(e.natives.begin() + cases[c].removed);
            // The native above is removed as a record, while here only the link between word and
            // group goes. The group stays for the other words that use it.
            data->SetWordGroup(e.word, ToUtf8(wxString::Format("g%d", cases[c].removed)), false);
            e.groups.erase(e.groups.begin() + cases[c].removed);
        }
        // One more after the removal goes last.
        e.natives.push_back(Native(e.word, "last"));
        expected.push_back(e);
    }
    // The growth comes after the links are made and before they are checked, so the walks below
    // read records that had to survive it. Checking inside the first loop would miss this.
    for (int i = 0; i < 5000; ++i)
        Word(wxString::Format("more %d", i));
    for (size_t c = 0; c < expected.size(); ++c) {
        SCOPED_TRACE(c);
        const Expected& e = expected[c];
        EXPECT_EQ(Natives(e.word), e.natives);
        EXPECT_EQ(Groups(e.word), e.groups);
        EXPECT_EQ(data->CountNatives(e.word), static_cast<int>(e.natives.size()));
        EXPECT_FALSE(data->AddNative(e.word, "last")); // still found as a duplicate
    }
}

TEST_F(CDataRecords, WordGroupsAndRemoveGroup)
{
    const int w = Word("w");
    // Switching off a group that doesn't exist must not create it.
    data->SetWordGroup(w, "New", false);
    EXPECT_EQ(data->FindGroup("New"), -1);
    data->SetWordGroup(w, "New", true);
    // The repeated call adds no second link, as the single id below shows.
    data->SetWordGroup(w, "New", true);
    EXPECT_EQ(Groups(w), std::vector<int>{1});
    data->SetWordGroup(w, "New", false);
    EXPECT_TRUE(Groups(w).empty());
    // Unlinking its last word leaves the group in place with its id; only RemoveGroup takes it
    // away, together with the links to it.
    EXPECT_EQ(data->FindGroup("New"), 1);
    data->SetWordGroup(w, "New", true);
    EXPECT_FALSE(data->RemoveGroup("missing"));
    EXPECT_TRUE(data->RemoveGroup("New"));
    EXPECT_TRUE(Groups(w).empty());
    EXPECT_EQ(data->GetGroupName(1), "");
}

// The list is split at semicolons, and empty pieces and unknown names are passed over. The text is
// stored as given, even if no name in it matched, and the result is false just for the empty text.
TEST_F(CDataRecords, SetActiveGroupsParsing)
{
    const int a = Word("a");
    const int b = Word("b");
    const int loner = Word("loner");
    data->SetWordGroup(a, "A", true);
    data->SetWordGroup(b, "B", true);
    data->AddWord("x");

    struct Case
    {
        const char* names;
        bool result;
        std::vector<const char*> active;
        const char* stored;
    };
    // Names aren't trimmed: " A;" yields " A" with its space, which is no group, so nothing
    // becomes active. The semicolon after the last name is optional, as "B" shows.
    const std::vector<Case> cases = {
        {"A;;B;Nope", true, {"A", "B"}, "A;;B;Nope"},
        {";", true, {}, ";"},
        {" A;", true, {}, " A;"},
        {"B", true, {"B"}, "B"},
        {"", false, {}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(data->SetActiveGroups(c.names), c.result) << c.names;
        EXPECT_EQ(data->GetSetting('g', "active"), c.stored) << c.names;
        for (const char* name : {"A", "B"}) {
            // Compared as wxString because == on two const char pointers would compare addresses,
            // not text.
            const bool expected = std::find_if(c.active.begin(), c.active.end(), [&](const char* n) {
                                      return wxString(n) == name;
                                  }) != c.active.end();
            EXPECT_EQ(data->IsGroupActive(name), expected) << c.names << " " << name;
        }
        // With no active group there is no filter, so even a word without a group counts as
        // active. As soon as one group is active, that word drops out.
        EXPECT_EQ(data->IsWordActive(loner), c.active.empty()) << c.names;
    }
    EXPECT_FALSE(data->IsGroupActive(-1));
    EXPECT_FALSE(data->IsGroupActive("Nope"));
}

// Clearing lifts the filter but leaves the stored text alone, so afterwards the setting still
// names a group that is no longer active.
TEST_F(CDataRecords, ClearActiveGroupsKeepsTheSetting)
{
    const int a = Word("a");
    const int b = Word("b");
    data->SetWordGroup(a, "A", true);
    ASSERT_TRUE(data->SetActiveGroups("A;"));
    EXPECT_TRUE(data->IsWordActive(a));
    EXPECT_FALSE(data->IsWordActive(b));
    // Under a filter an id that belongs to no native is inactive. Without one the answer is true
    // even for -1, as checked below.
    EXPECT_FALSE(data->IsNativeActive(-1));
    data->ClearActiveGroups();
    EXPECT_TRUE(data->IsWordActive(b));
    EXPECT_TRUE(data->IsNativeActive(-1));
    EXPECT_EQ(data->GetSetting('g', "active"), "A;");
}

// Calls with an id nobody has must return their empty answer and change nothing, not even by
// creating a group or an empty record.
TEST_F(CDataRecords, UnknownIdsChangeNothing)
{
    const int w = Word("w");
    Native(w, "n");
    // Taken once the real word and native are in; the comparison in the last line covers whatever
    // the single checks don't look at.
    const std::string before = DumpCourse(*data);
    const size_t words = data->GetWordOrder().size();
    const size_t natives = data->GetNativeOrder().size();
    data->SetWordGroup(99, "G", true);
    EXPECT_EQ(data->FindGroup("G"), -1);
    EXPECT_TRUE(Groups(99).empty());
    data->SetSpelling(99, "x");
    data->SetNativeToLearn(99, false);
    data->SetWrong(99, 1, true);
    EXPECT_FALSE(data->SetNativeText(99, "x"));
    EXPECT_FALSE(data->SetExpression(99, "a", "b"));
    EXPECT_FALSE(data->RemoveExpression(99));
    EXPECT_EQ(data->GetExpressionText(99), "");
    EXPECT_EQ(data->GetExpressionTranslation(99), "");
    EXPECT_EQ(data->GetWordText(99), "");
    EXPECT_EQ(data->CountNatives(99), 0);
    // Filled beforehand to show that a failed GetWord leaves the caller's record as it was.
    ForeignWord word{"keep", "me"};
    EXPECT_FALSE(data->GetWord(99, word));
    EXPECT_EQ(word.text, "keep");
    // No lookup left a record behind, not even an empty one under the id.
    EXPECT_FALSE(data->GetWord(99, word));
    EXPECT_FALSE(data->IsNativeToLearn(99));
    EXPECT_EQ(data->GetNativeWordId(99), -1);
    EXPECT_EQ(data->GetWordOrder().size(), words);
    EXPECT_EQ(data->GetNativeOrder().size(), natives);
    EXPECT_EQ(DumpCourse(*data), before);
}

TEST_F(CDataRecords, TranslationsOfANewWordAreAddedAsOneByOne)
{
    // A text that goes in changed (its line feed becomes the course's form)
    // must still meet its changed form later in the same line.
    CData probe;
    int probeId = -1;
    probe.AddWord("probe", probeId);
    int changedId = -1;
    ASSERT_TRUE(probe.AddNative(probeId, "two\nlines", changedId));
    // The stored form is asked from a course instead of being spelled out. The assert after it
    // guards the test's point: if the text went in unchanged, the second and third lines would
    // prove nothing.
    const std::string changed = probe.GetNativeText(changedId);
    ASSERT_NE(changed, "two\nlines");
    // The views point into changed, which must outlive the table.
    const std::vector<std::vector<std::string_view>> lines = {
        {"a", "b", "a", "", "c", "b"},
        {"two\nlines", changed, "x"},
        {changed, "two\nlines"},
        {"", ""},
    };
    for (const auto& texts : lines) {
        // A word declared new has no natives yet. Otherwise it already holds "b", and the batch
        // must also skip what was there before: the first line then gives b, a, c instead of a, b,
        // c.
        for (const bool newWord : {true, false}) {
            CData oneByOne;
            CData together;
            int id = -1;
            // Both courses are fresh and get the same adds, so the word has the same id in each
            // and one variable serves for both.
            for (CData* course : {&oneByOne, &together}) {
                course->AddWord("w", id);
                if (!newWord)
                    course->AddNative(id, "b");
            }
            for (const std::string_view text : texts)
                oneByOne.AddNative(id, text);
            together.AddNatives(id, texts, false, newWord);
            EXPECT_EQ(DumpCourse(together), DumpCourse(oneByOne)) << texts.size() << " texts, new word " << newWord;
        }
    }
}

TEST_F(CDataRecords, TextsTakeTheFormACourseFileHolds)
{
    // A line feed, a lone surrogate and a text longer than a line are stored
    // as a reload gives them back, and found again in that form.
    wxString surrogate = "a";
    surrogate += wxUniChar(0xD800);
    const wxString texts[] = {
        "plain", wxString::FromUTF8("n\xc3\xa9 \xe2\x80\x93 \xf0\x9f\x98\x80"), "two\nlines", surrogate,
    };
    {
        CData longCourse;
        // Three bytes over the limit. Each character is one byte, so the length of the stored text
        // shows exactly where it was cut.
        const std::string longBytes(LineSplitter::MaxLineBytes + 3, 'x');
        int longId = -1;
        ASSERT_TRUE(longCourse.AddWord(longBytes, longId));
        EXPECT_EQ(longCourse.GetWordText(longId).length(), LineSplitter::MaxLineBytes);
        EXPECT_FALSE(longCourse.AddWord(longBytes)) << "the cut text is found again";
        EXPECT_TRUE(longCourse.AddNative(longId, longBytes));
        // The native went in at full length, so this shorter text is a duplicate only because the
        // cut came before the text was stored.
        EXPECT_FALSE(longCourse.AddNative(longId, longBytes.substr(0, LineSplitter::MaxLineBytes)));
    }
    for (const wxString& text : texts) {
        const std::string bytes = ToUtf8(text);
        // Adds below use the raw bytes and lookups use this form, so the two must meet in the same
        // record.
        const std::string stored = ToUtf8(CourseText(text));
        int wordId = -1;
        ASSERT_TRUE(data->AddWord(bytes, wordId));
        EXPECT_EQ(data->GetWordText(wordId), stored);
        int again = -1;
        EXPECT_FALSE(data->AddWord(bytes, again)) << "the second add finds the word";
        EXPECT_EQ(again, wordId);
        EXPECT_TRUE(data->AddNative(wordId, bytes));
        EXPECT_FALSE(data->AddNative(wordId, bytes));
        EXPECT_EQ(data->GetNativeText(data->FindNative(wordId, stored)), stored);
        data->SetWordGroup(wordId, bytes, true);
        // The second call with the raw text must find the group the first one made; the count at
        // the end would show a double.
        data->SetWordGroup(wordId, bytes, true);
        EXPECT_EQ(data->GetGroupName(data->FindGroup(stored)), stored);
    }
    int id = 0;
    EXPECT_FALSE(data->AddWord("", id));
    EXPECT_EQ(id, -1);
    // Word 1 exists here, so the empty text alone causes the refusal. In the next line it is the
    // unknown word.
    EXPECT_FALSE(data->AddNative(1, ""));
    EXPECT_FALSE(data->AddNative(99, "x"));
    data->SetWordGroup(1, "", true);
    data->SetWordGroup(99, "nobody's", true);
    EXPECT_EQ(data->FindGroup("nobody's"), -1);
    // One group for each text: neither the empty name nor the name given for an unknown word left
    // a group behind.
    EXPECT_EQ(data->CollectGroupList().size(), std::size(texts));
}
