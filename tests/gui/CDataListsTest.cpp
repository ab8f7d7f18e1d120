/*
 * Fills real list controls from a small course and compares their rows with what the collecting
 * methods return for the same arguments. The fixture builds three words with translations and
 * groups, and its helpers read a control back into the item type that the collectors use. Choices
 * are drawn with std::rand, so a filler and its collector agree only when the same seed is set
 * before each of them.
 */
#include "data/gui/ListItemRows.h"
#include "tests/support/DataTest.h"

#include <wx/app.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/listbox.h>

#include <cstdint>
#include <cstdlib>

namespace {

// The fillers put what the collectors give into real list controls.
class CDataLists : public DataTest
{
protected:
    void SetUp() override
    {
        // The base class goes first, because the words below are added to its data object.
        DataTest::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, "lists");
        list = new wxListBox(frame, wxID_ANY);
        checks = new wxCheckListBox(frame, wxID_ANY);
        frame->Show();
        // The words are deliberately not in alphabetical order. In an empty course b, a and c get
        // the ids 1, 2 and 3, which the tests use as plain numbers; b has the translations b1 and
        // b2 and the group gb.
        for (const char* text : {"b", "a", "c"}) {
            int word = -1;
            data->AddWord(text, word);
            data->AddNative(word, ToUtf8(wxString(text) + "1"));
            data->AddNative(word, ToUtf8(wxString(text) + "2"));
            data->SetWordGroup(word, ToUtf8(wxString("g") + text), true);
        }
        data->AddExpression(1, "bee", "");
        data->AddExpression(1, "bees", "Bienen");
    }
    void TearDown() override
    {
        // Destroy only marks the frame for deletion. ProcessIdle carries it out while the data
        // object still exists.
        frame->Destroy();
        wxTheApp->ProcessIdle();
        DataTest::TearDown();
    }

    // The items as the list holds them: text and the id carried as client data.
    std::vector<ListItem> Items(wxControlWithItems* control)
    {
        std::vector<ListItem> items;
        for (unsigned i = 0; i < control->GetCount(); ++i) {
            // The id travels inside the pointer value itself, so it is cast back and never
            // dereferenced. A control without client data gives -1 for every row.
            const int id = control->HasClientUntypedData()
                               ? static_cast<int>(reinterpret_cast<intptr_t>(control->GetClientData(i)))
                               : -1;
            items.push_back({control->GetString(i), id});
        }
        return items;
    }
    static void ExpectSame(const std::vector<ListItem>& shown, const std::vector<ListItem>& collected)
    {
        // A difference in size leaves this helper at once, which keeps the index below within both
        // vectors.
        ASSERT_EQ(shown.size(), collected.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].text, collected[i].text) << i;
            EXPECT_EQ(shown[i].id, collected[i].id) << i;
        }
    }

    wxFrame* frame = nullptr;
    wxListBox* list = nullptr;
    wxCheckListBox* checks = nullptr;
};

} // namespace

TEST_F(CDataLists, FillersShowTheCollectedItemsWithTheirIds)
{
    // A row left from before shows whether the filler empties the list first.
    list->Append("stale");
    data->FillExpressionList(list, 1);
    ExpectSame(Items(list), data->CollectExpressionList(1));
    EXPECT_EQ(list->GetString(1), "bees - Bienen");
    // No word has the id 999, so the list must end up empty instead of keeping the rows of word 1.
    data->FillExpressionList(list, 999);
    EXPECT_EQ(list->GetCount(), 0u);

    std::srand(11);
    data->FillNativeChoices(list, 1, 1, 8);
    // The same seed again makes the collector draw the same choices in the same order as the
    // filler did.
    std::srand(11);
    ExpectSame(Items(list), data->CollectNativeChoices(1, 1, 8));

    std::srand(12);
    EXPECT_EQ(data->FillWordChoices(list, 3, 8), 2);
    const std::vector<ListItem> shown = Items(list);
    // Eight choices are asked for, but the course has only three words.
    EXPECT_EQ(shown.size(), 3u);
    // Text and id must belong together: "a" was added second, so its row carries 2.
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const ListItem& i) { return i.id == 2 && i.text == "a"; }),
              1);
    EXPECT_EQ(data->FillWordChoices(list, 999, 8), -1);
    data->FillNativeChoices(list, 1, 1, 0);
    EXPECT_EQ(list->GetCount(), 0u);
}

TEST_F(CDataLists, ChoicesShowEachTextAsThePageShowsIt)
{
    const auto marked = [](const wxString& text) { return "<" + text + ">"; };
    std::srand(13);
    data->FillNativeChoices(list, 1, 1, 8, marked);
    std::srand(13);
    std::vector<ListItem> collected = data->CollectNativeChoices(1, 1, 8);
    // The collector gives plain texts, so the marking is applied by hand before the two are
    // compared.
    for (ListItem& item : collected)
        item.text = marked(item.text);
    ExpectSame(Items(list), collected);

    EXPECT_EQ(data->FillWordChoices(list, 3, 8, marked), 2);
    const std::vector<ListItem> shown = Items(list);
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const ListItem& i) { return i.id == 2 && i.text == "<a>"; }),
              1);
    EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [](const ListItem& i) { return i.text.StartsWith("<"); }));
}

TEST_F(CDataLists, GroupListsCarryNamesAndChecks)
{
    // The active groups are named in reverse order, while the rows are expected by name: ga and gc
    // are ticked, gb between them is not.
    ASSERT_TRUE(data->SetActiveGroups("gc;ga"));
    data->FillGroupList(checks, true);
    ASSERT_EQ(checks->GetCount(), 3u);
    EXPECT_EQ(checks->GetString(0), "ga");
    EXPECT_EQ(checks->GetString(1), "gb");
    EXPECT_EQ(checks->GetString(2), "gc");
    EXPECT_TRUE(checks->IsChecked(0));
    EXPECT_FALSE(checks->IsChecked(1));
    EXPECT_TRUE(checks->IsChecked(2));
    EXPECT_FALSE(checks->HasClientUntypedData());

    // With false the same three rows appear without ticks, although ga is still active.
    data->FillGroupList(checks, false);
    ASSERT_EQ(checks->GetCount(), 3u);
    EXPECT_FALSE(checks->IsChecked(0));

    // A plain list after one with ids: names only.
    AppendListItems(list, data->CollectWordList(0), true);
    // A plain list box has no boxes to tick, so true must do no harm here.
    data->FillGroupList(list, true);
    ASSERT_EQ(list->GetCount(), 3u);
    EXPECT_EQ(list->GetString(2), "gc");
}
