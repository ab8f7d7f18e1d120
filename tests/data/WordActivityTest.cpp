// A word's activity is kept as a flag beside the word: after every change of
// the memberships, the groups, the active groups or the words it must still be
// what the word's memberships say.
#include "tests/support/DataTest.h"

#include <functional>

namespace {

// Works out the activity a second way, from the memberships, and compares it with what the data
// reports, so that each step of a test can end with the same check.
class WordActivity : public DataTest
{
protected:
    int Id(const wxString& word) { return data->FindWord(ToUtf8(word)); }

    // The activity as the memberships give it, for every id up to past the last.
    void ExpectActivityAgrees(const std::string& step)
    {
        SCOPED_TRACE(step);
        // With no active group every word is active, even an unknown id; a
        // removed group can stay among the active ones.
        const bool all = data->IsWordActive(999999);
        for (int id = -1; id <= 12; ++id) {
            bool expected = all;
            LinkPosition position;
            // One active group is enough, so the walk stops at the first; when every word is
            // active it is not made at all. A word in no group stays inactive once groups are
            // active.
            while (!expected && data->NextGroupOf(position, id))
                expected = data->IsGroupActive(position.Id());
            EXPECT_EQ(data->IsWordActive(id), expected) << "id " << id;
        }
        // The entry walks read the same flag.
        std::vector<int> expected;
        for (int native : data->GetNativeOrder()) {
            if (data->IsNativeToLearn(native) && data->IsWordActive(data->GetNativeWordId(native)))
                expected.push_back(native);
        }
        std::vector<int> walked;
        // The cursor belongs to the data and outlives this call, so it is reset before the walk to
        // start at the first entry and again afterwards to leave none half walked.
        data->ResetNativeCursor();
        for (int native = data->NextNative(true); native != -1; native = data->NextNative(true))
            walked.push_back(native);
        EXPECT_EQ(walked, expected);
        EXPECT_EQ(data->CountNativesToLearn(), static_cast<int>(expected.size()));
        data->ResetNativeCursor();
    }
};

} // namespace

TEST_F(WordActivity, FollowsMembershipsAndActiveGroups)
{
    struct Step
    {
        const char* what;
        std::function<void()> apply;
    };
    // The steps build on each other, so their order matters. The ids are looked up when a step is
    // applied, not when the list is made, as the words do not exist yet at that point.
    const std::vector<Step> steps = {
        {"words, no groups", [&] {
             for (const char* word : {"a", "b", "c", "d"}) {
                 Word(word);
                 data->AddNative(Id(word), ToUtf8(wxString(word) + "1"));
             }
         }},
        {"memberships while nothing is active", [&] {
             data->SetWordGroup(Id("a"), "G1", true);
             data->SetWordGroup(Id("b"), "G2", true);
             data->SetWordGroup(Id("c"), "G1", true);
             data->SetWordGroup(Id("c"), "G2", true);
         }},
        {"one group active", [&] { data->SetActiveGroups("G1;"); }},
        {"membership of an active group added", [&] { data->SetWordGroup(Id("d"), "G1", true); }},
        {"membership of an active group ended", [&] { data->SetWordGroup(Id("a"), "G1", false); }},
        {"one of two memberships ended", [&] { data->SetWordGroup(Id("c"), "G1", false); }},
        {"membership of a new group, inactive", [&] { data->SetWordGroup(Id("a"), "G3", true); }},
        {"two groups active", [&] { data->SetActiveGroups("G2;G3;"); }},
        {"an unknown name among the active", [&] { data->SetActiveGroups("nothing;G3;"); }},
        {"new word while groups are active", [&] {
             Word("e");
             data->AddNative(Id("e"), "e1");
         }},
        {"new word joins an active group", [&] { data->SetWordGroup(Id("e"), "G3", true); }},
        {"active group removed", [&] { data->RemoveGroup("G3"); }},
        {"member removed", [&] {
             // a and c have left G1, so d is its only member: the word removed next is an active
             // one.
             data->SetActiveGroups("G1;");
             data->RemoveWord(Id("d"));
         }},
        {"word added after the removal", [&] {
             Word("f");
             data->AddNative(Id("f"), "f1");
         }},
        {"active groups cleared", [&] { data->ClearActiveGroups(); }},
        {"active again after the clear", [&] { data->SetActiveGroups("G2;"); }},
        {"course cleared", [&] { data->Clear(); }},
        {"a word after the clear", [&] {
             Word("g");
             data->AddNative(Id("g"), "g1");
         }},
    };
    for (const Step& step : steps) {
        step.apply();
        ExpectActivityAgrees(step.what);
    }
}

TEST_F(WordActivity, SurvivesASaveAndReload)
{
    Word("a");
    Word("b");
    data->AddNative(Id("a"), "a1");
    data->AddNative(Id("b"), "b1");
    data->SetWordGroup(Id("b"), "G", true);
    data->SetActiveGroups("G;");
    ASSERT_TRUE(data->SaveCourse());
    Restart();
    data->LoadCourse();
    // Checked directly, because the helper takes its expectation from the loaded data: had the
    // groups been lost, every word would be active on both sides and the two would still agree.
    EXPECT_FALSE(data->IsWordActive(Id("a")));
    EXPECT_TRUE(data->IsWordActive(Id("b")));
    ExpectActivityAgrees("reloaded");
}
