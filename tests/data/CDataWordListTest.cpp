/*
 * Checks the filtered word lists of the course data against a plain predicate. One test builds a
 * course of 300 words, changes it in several ways, then compares filters 0 to 5 with the
 * unfiltered list put through Passes, under four choices of active groups.
 */
#include "tests/support/DataTest.h"

#include <cstdlib>

namespace {

using CDataWordList = DataTest;

// What each filter means, asked word by word.
bool Passes(const CData& data, int id, int filter)
{
    const bool active = data.IsWordActive(id);
    const bool learning = data.IsWordToLearn(id);
    const int entries = data.CountNatives(id);
    // Filters 0 and 5 reach the default, which passes inactive words too.
    switch (filter) {
    case 1: return active;
    case 2: return active && learning;
    case 3: return active && !learning && entries > 0;
    case 4: return active && entries == 0;
    default: return true;
    }
}

} // namespace

// A course shaped by adds, marks, removals and renames, under several active
// sets: every filter lists exactly the words that pass it, in text order.
TEST_F(CDataWordList, FiltersAgreeWithTheWordByWordRule)
{
    std::srand(5);
    std::vector<int> words;
    for (int i = 0; i < 300; ++i) {
        int word = -1;
        // 37 and 300 share no factor, so the names are distinct and arrive out of text order:
        // w000, w037, w074.
        data->AddWord(ToUtf8(wxString::Format("w%03d", (i * 37) % 300)), word);
        words.push_back(word);
        for (int k = 0; k < i % 4; ++k) {
            int native = -1;
            data->AddNative(word, ToUtf8(wxString::Format("n%d", k)), native);
            data->SetNativeToLearn(native, std::rand() % 3 == 0);
        }
        if (i % 5 == 0)
            data->SetWordGroup(word, ToUtf8(wxString::Format("g%d", i % 3)), true);
    }
    for (int i = 0; i < 300; i += 7)
        data->RemoveWord(words[i]);
    // Some of these words have no n0 to find: 14 was removed above, and 36 never got an entry, as
    // 36 % 4 is 0.
    for (int i = 3; i < 300; i += 11)
        data->RemoveNative(data->FindNative(words[i], "n0"));
    data->RenameWord(words[1], "A-first");
    int late = -1;
    data->AddWord("late", late);
    data->AddNative(late, "x");

    for (const wxString& active : {wxString(), wxString("g0;"), wxString("g1;g2;"), wxString("none;")}) {
        data->SetActiveGroups(ToUtf8(active));
        for (int filter = 0; filter <= 5; ++filter) {
            std::vector<ListItem> expected;
            for (const ListItem& item : data->CollectWordList(0)) {
                if (Passes(*data, item.id, filter))
                    expected.push_back(item);
            }
            const std::vector<ListItem> listed = data->CollectWordList(filter);
            ASSERT_EQ(listed.size(), expected.size()) << "filter " << filter << " groups " << active;
            for (size_t i = 0; i < listed.size(); ++i) {
                EXPECT_EQ(listed[i].text, expected[i].text);
                EXPECT_EQ(listed[i].id, expected[i].id);
            }
        }
    }
    // Filter 0 is compared with itself above, so it needs this count: 43 multiples of 7 gone, one
    // late word added, 258 left.
    EXPECT_EQ(data->CollectWordList(0).size(), 300u - 43u + 1u);
}
