// The entries' slots must say exactly what the entries say, whatever changed
// them: the counts, the cursor walks and the statistics read the slots alone.
#include "tests/data/ZipBytes.h"
#include "tests/support/DataTest.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <functional>

namespace {

// The entries as GetNative returns them are the reference. The slots, the counts, the statistics
// and the cursor walks are each compared with them after every step.
class NativeSlots : public DataTest
{
protected:
    // Hides the Native of DataTest, which takes a word id, so that the steps can name a word by
    // its text. The word has to be added before.
    int Native(const wxString& word, const wxString& text)
    {
        int id = -1;
        data->AddNative(data->FindWord(ToUtf8(word)), ToUtf8(text), id);
        return id;
    }

    void PutCourse(const std::string& content)
    {
        const wxString folder = home.DictFolder();
        if (!wxDirExists(folder))
            wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL);
        ASSERT_TRUE(WriteBytes(folder + "default.tml", MakeZip(content)));
    }

    // Every id up to past the last one given: a slot is present exactly for an
    // existing entry and holds its word and flag. The walks that read the
    // slots give what the entries themselves give.
    void ExpectSlotsAgree(const std::string& step)
    {
        SCOPED_TRACE(step);
        const auto& slots = data->GetNativeSlots();
        // Goes three ids past the last slot: with 4 slots the ids 0 to 7 are asked for, and 4 to 7
        // must have no entry. With no slots at all, 0 to 3 are still checked.
        const int last = static_cast<int>(slots.size()) + 3;
        int entries = 0;
        int toLearnActive = 0;
        int active = 0;
        int known = 0;
        for (int id = 0; id <= last; ++id) {
            NativeEntry entry;
            const bool exists = data->GetNative(id, entry);
            // The size is tested first, because the ids past the end would index outside the
            // vector.
            const bool inSlots = id < static_cast<int>(slots.size()) && slots[id].present;
            // An ASSERT, since the reads of slots[id] below need the slot to exist whenever the
            // entry does.
            ASSERT_EQ(inSlots, exists) << "id " << id;
            if (!exists)
                continue;
            EXPECT_EQ(slots[id].foreignId, entry.foreignId) << "id " << id;
            EXPECT_EQ(slots[id].toLearn, entry.toLearn) << "id " << id;
            ++entries;
            const bool isActive = data->IsWordActive(entry.foreignId);
            // The bools add 0 or 1. Known entries are counted in all words, those to learn only in
            // active words, as the two calls compared below do.
            active += isActive;
            known += !entry.toLearn;
            toLearnActive += entry.toLearn && isActive;
        }
        EXPECT_EQ(entries, static_cast<int>(data->GetNativeOrder().size()));
        EXPECT_EQ(data->CountNativesToLearn(), toLearnActive);

        WordStats stats;
        data->GetStats(stats);
        EXPECT_EQ(stats.natives, entries);
        EXPECT_EQ(stats.activeNatives, active);
        EXPECT_EQ(stats.knownNatives, known);

        // Built from the full order by asking for each id, so the walks must match in sequence and
        // not only in number.
        std::vector<int> expected;
        for (int id : data->GetNativeOrder()) {
            if (data->IsNativeToLearn(id) && data->IsNativeActive(id))
                expected.push_back(id);
        }
        std::vector<int> forward;
        // Without the reset the walk would start wherever the step before left the cursor.
        data->ResetNativeCursor();
        for (int id = data->NextNative(true); id != -1; id = data->NextNative(true))
            forward.push_back(id);
        EXPECT_EQ(forward, expected);
        std::vector<int> backward;
        // The forward walk leaves the cursor on its last entry, so the way back starts with the
        // current entry and not with PrevNative. Each id goes to the front: 3, 2, 1 as walked
        // becomes 1, 2, 3. With nothing to walk, the current entry must be -1.
        for (int id = data->GetCurrentNative(); id != -1; id = data->PrevNative(true))
            backward.insert(backward.begin(), id);
        EXPECT_EQ(backward, expected);
        data->ResetNativeCursor();
    }
};

} // namespace

TEST_F(NativeSlots, AgreeWithTheEntriesAfterEveryChange)
{
    struct Step
    {
        const char* what;
        std::function<void()> apply;
    };
    // The steps share one course and build on each other, so their order matters: "entry removed"
    // needs the "house" of "adds", and "last entry removed" needs an order that is not empty.
    const std::vector<Step> steps = {
        {"empty course", [] {}},
        {"adds",
         [&] {
             Word("haus");
             Word("baum");
             Word("leer");
             Native("haus", "house");
             Native("haus", "home");
             Native("baum", "tree");
         }},
        {"refused adds",
         [&] {
             Native("haus", "house");
             Native("haus", "");
             int id = 7;
             data->AddNative(99, "ghost", id);
         }},
        {"one entry known", [&] { data->SetNativeToLearn(data->FindNative(data->FindWord("haus"), "home"), false); }},
        {"unknown ids", [&] {
             // As an index, 99 lies past the slots and -1 before them; neither may touch the
             // vector.
             data->SetNativeToLearn(99, false);
             data->SetNativeToLearn(0, false);
             data->SetNativeToLearn(-1, false);
             data->RemoveNative(99);
         }},
        {"word known", [&] { data->SetWordToLearn(data->FindWord("baum"), false); }},
        {"text and counters change", [&] {
             const int tree = data->FindNative(data->FindWord("baum"), "tree");
             data->SetNativeText(tree, "trees");
             data->SetRight(tree, 3, true);
             data->SetWrong(tree, 2, false);
         }},
        {"group active", [&] {
             // From here until "groups cleared" only "baum" is in the active group, so the active
             // counts and the walks part from the totals.
             data->SetWordGroup(data->FindWord("baum"), "Plants", true);
             data->SetActiveGroups("Plants;");
         }},
        {"all to learn", [&] { data->MarkAllToLearn(); }},
        {"groups cleared", [&] { data->ClearActiveGroups(); }},
        {"entry removed", [&] { data->RemoveNative(data->FindNative(data->FindWord("haus"), "house")); }},
        {"entry added after a removal", [&] { Native("leer", "empty"); }},
        {"word removed", [&] { data->RemoveWord(data->FindWord("haus")); }},
        {"last entry removed", [&] { data->RemoveNative(data->GetNativeOrder().back()); }},
        {"cleared", [&] { data->Clear(); }},
        {"fewer entries after the clear", [&] {
             // A smaller course after a bigger one: a slot left over from before the clear would
             // show up as an entry that does not exist.
             Word("eins");
             Native("eins", "one");
         }},
        {"saved and loaded back over a changed course", [&] {
             Word("zwei");
             Native("zwei", "two");
             data->SetNativeToLearn(data->FindNative(data->FindWord("zwei"), "two"), false);
             // The file holds "one" and "two". The entries of "drei" come after the save, so the
             // load must drop them with their slots and leave 2.
             ASSERT_TRUE(data->SaveCourse());
             Word("drei");
             Native("drei", "three");
             Native("drei", "third");
             data->LoadCourse();
             ASSERT_EQ(data->GetNativeOrder().size(), 2u);
         }},
        {"loaded file with odd records", [&] {
             // An entry before any word, a repeated entry, flags written and
             // left out, and a group that is active after the load.
             PutCourse("O\n"
                       "g active=Odd\n"
                       "Nnobody\n"
                       "l0\n"
                       "Fa\n"
                       "Nx\n"
                       "l0\n"
                       "Nx\n"
                       "l1\n"
                       "Ny\n"
                       "GOdd\n"
                       "Fb\n"
                       "Nz\n"
                       "l1\n"
                       "Fa\n"
                       "Nw\n");
             // Four entries remain: x, y and w of "a", which appears twice, and z of "b". "nobody"
             // has no word before it, and the second x repeats the first.
             data->LoadCourse();
             ASSERT_EQ(data->GetNativeOrder().size(), 4u);
             ASSERT_TRUE(data->IsGroupActive("Odd"));
         }},
        {"added after the load", [&] { Native("b", "zz"); }},
        {"removed after the load", [&] { data->RemoveWord(data->FindWord("a")); }},
    };
    // An ASSERT that fails inside a step leaves only its lambda, so the comparison and the later
    // steps still run.
    for (const Step& step : steps) {
        step.apply();
        ExpectSlotsAgree(step.what);
    }
    EXPECT_TRUE(ui.messages.empty());
}
