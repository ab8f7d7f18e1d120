/*
 * Works the expression and group lists of the edit page through buttons, ticks and dialog answers,
 * and compares the rows with what the data object has stored. The set-up shows dog; cat shares one
 * group with it and bears witness that a command changes only the word on show. Verbs starts
 * without words, so making it the only active group can empty the word list, which is how the
 * cases with no word shown are reached. Case tables run in order, each on what the one before
 * left.
 */
#include "tests/gui/ExpressionAnswer.h"
#include "tests/gui/WordEditPage.h"

#include <optional>

namespace {

using Texts = ExpressionAnswer::Texts;

class WordEditGroups : public WordEditPage
{
protected:
    void SetUp() override
    {
        WordEditPage::SetUp();
        dog = AddWord("dog", {"Hund"});
        cat = AddWord("cat", {"Katze"});
        // Added out of text order on purpose of the list checks: after the reload the rows read
        // Animals, Pets, Verbs.
        for (const char* name : {"Verbs", "Animals", "Pets"}) {
            int group = -1;
            data->AddGroup(name, group);
        }
        data->SetWordGroup(dog, "Animals", true);
        data->SetWordGroup(dog, "Pets", true);
        data->SetWordGroup(cat, "Animals", true);
        page->Reload();
        // Selected last, because the word must be in the reloaded list before it can be chosen.
        SelectWord("dog");
    }

    // The group's row by the arrow keys, its box by Space.
    void SelectGroup(const wxString& name)
    {
        // The search respects case, since names such as Nouns and nouns are separate groups.
        ASSERT_TRUE(SimulatedInput::ArrowTo(Groups(), Groups()->FindString(name, true))) << name;
    }
    void ToggleGroup(const wxString& name, bool tick)
    {
        const int item = Groups()->FindString(name, true);
        // The box must start in the opposite state, or the call below would change nothing and the
        // test would prove nothing.
        ASSERT_NE(Groups()->IsChecked(static_cast<unsigned>(item)), tick) << name;
        ASSERT_TRUE(SimulatedInput::CheckRow(Groups(), static_cast<unsigned>(item), tick)) << name;
    }
    std::vector<wxString> GroupsOf(int word)
    {
        // Reads the memberships from the data, not from the ticks. The position starts blank, and
        // each call of NextGroupOf moves it to the next group until there is none left.
        std::vector<wxString> names;
        LinkPosition position;
        while (data->NextGroupOf(position, word))
            names.push_back(FromUtf8(data->GetGroupName(position.Id())));
        return names;
    }
    std::vector<wxString> ExpressionsOf(int word)
    {
        // Asks the data for the row texts, so that comparing them with the widget shows whether
        // the page and the store have drifted apart.
        std::vector<wxString> rows;
        for (const ListItem& item : data->CollectExpressionList(word))
            rows.push_back(item.text);
        return rows;
    }

    int dog = -1, cat = -1;
};

} // namespace

TEST_F(WordEditGroups, AddExpression)
{
    struct Case
    {
        std::optional<Texts> answer;
        std::vector<wxString> rows;
    };
    // A pair is refused only when both texts match: good dog is taken again with braver Hund. An
    // expression without a translation is shown without the dash.
    const std::vector<Case> cases = {
        {Texts{"hot dog", ""}, {"hot dog"}},
        {Texts{"good dog", "guter Hund"}, {"hot dog", "good dog - guter Hund"}},
        {Texts{"good dog", "guter Hund"}, {"hot dog", "good dog - guter Hund"}}, // the same pair again
        {Texts{"good dog", "braver Hund"}, {"hot dog", "good dog - guter Hund", "good dog - braver Hund"}},
        {std::nullopt, {"hot dog", "good dog - guter Hund", "good dog - braver Hund"}},
    };
    for (const Case& c : cases) {
        // Filled with question marks, so that the empty texts found afterwards must have come from
        // the dialog.
        Texts seen{"?", "?"};
        wxTEST_DIALOG(Click("ID_BUTTON10"), ExpressionAnswer(c.answer, &seen));
        EXPECT_EQ(seen, (Texts{"", ""}));
        EXPECT_EQ(Rows(Expressions()), c.rows);
        EXPECT_EQ(ExpressionsOf(dog), c.rows);
    }
    EXPECT_EQ(Selected(Expressions()), "good dog - braver Hund");
    // The new row carries the id of the third stored expression, not just its text.
    EXPECT_EQ(IdAt(Expressions(), 2), data->CollectExpressionList(dog)[2].id);
    EXPECT_EQ(data->CountExpressions(dog), 3);

    // The same pair on another word is accepted.
    SelectWord("cat");
    wxTEST_DIALOG(Click("ID_BUTTON10"), ExpressionAnswer(Texts{"hot dog", ""}));
    EXPECT_EQ(ExpressionsOf(cat), (std::vector<wxString>{"hot dog"}));

    // No word shown: no dialog, nothing stored.
    data->SetActiveGroups("Verbs;");
    // No word is in Verbs, so this reload leaves the word list empty.
    page->Reload();
    Click("ID_BUTTON10");
    // cat was the last word shown and still has its one expression, so the click did not fall back
    // on it.
    EXPECT_EQ(data->CountExpressions(cat), 1);
}

TEST_F(WordEditGroups, EditAndRemoveExpressions)
{
    data->AddExpression(dog, "a", "1");
    data->AddExpression(dog, "b", "");
    data->AddExpression(dog, "c", "3");
    // The expressions were added behind the page's back; going to cat and back makes it read those
    // of dog again.
    SelectWord("cat");
    SelectWord("dog");
    ASSERT_EQ(Rows(Expressions()), (std::vector<wxString>{"a - 1", "b", "c - 3"}));
    Click("ID_BUTTON11"); // nothing selected: no dialog
    Click("ID_BUTTON12");

    SelectRow(Expressions(), 1);
    Texts seen;
    wxTEST_DIALOG(Click("ID_BUTTON11"), ExpressionAnswer(std::nullopt, &seen));
    // The dialog opens with the stored texts, and cancelling it leaves them as they were.
    EXPECT_EQ(seen, (Texts{"b", ""}));
    EXPECT_EQ(ExpressionsOf(dog), (std::vector<wxString>{"a - 1", "b", "c - 3"}));
    // Another expression's pair is stored as it is; the row follows.
    wxTEST_DIALOG(Click("ID_BUTTON11"), ExpressionAnswer(Texts{" a ", " 1"}));
    // The texts are trimmed on the way in, and the duplicate that adding would refuse is accepted
    // when editing. Rows 0 and 1 now read the same.
    EXPECT_EQ(Rows(Expressions()), (std::vector<wxString>{"a - 1", "a - 1", "c - 3"}));
    EXPECT_EQ(ExpressionsOf(dog), Rows(Expressions()));
    // Of the two equal rows only the selected one may change, so the command cannot go by the text
    // alone.
    wxTEST_DIALOG(Click("ID_BUTTON11"), ExpressionAnswer(Texts{"b b", ""}));
    EXPECT_EQ(Rows(Expressions()), (std::vector<wxString>{"a - 1", "b b", "c - 3"}));

    struct Case
    {
        int row;
        int answer;
        std::vector<wxString> rows;
        wxString selected;
    };
    // Row 1 is removed twice: the first time it is b b, the second time c - 3, which has moved up.
    // That one was the last row, so the selection falls back to a - 1.
    const std::vector<Case> cases = {
        {1, wxNO, {"a - 1", "b b", "c - 3"}, "b b"},
        {1, wxYES, {"a - 1", "c - 3"}, "c - 3"},
        {1, wxYES, {"a - 1"}, "a - 1"},
        {0, wxYES, {}, "<none>"},
    };
    for (const Case& c : cases) {
        SelectRow(Expressions(), c.row);
        MessageAnswer::Seen question;
        wxTEST_DIALOG(Click("ID_BUTTON12"), MessageAnswer(c.answer, &question));
        EXPECT_EQ(question.message, "Are you sure to remove selected expression?");
        EXPECT_EQ(question.caption, "Question");
        EXPECT_EQ(Rows(Expressions()), c.rows);
        // After No the store is unchanged as well, and after Yes the expression is gone from it,
        // not only from the list.
        EXPECT_EQ(ExpressionsOf(dog), c.rows);
        EXPECT_EQ(Selected(Expressions()), c.selected);
    }
    // Nothing else on the page changed.
    EXPECT_EQ(Selected(Words()), "dog");
    EXPECT_EQ(Rows(Translations()), (std::vector<wxString>{"Hund"}));
}

TEST_F(WordEditGroups, TicksChangeTheShownWordsMemberships)
{
    EXPECT_EQ(Rows(Groups()), (std::vector<wxString>{"Animals", "Pets", "Verbs"}));
    EXPECT_EQ(Checked(Groups()), (std::vector<wxString>{"Animals", "Pets"}));
    ToggleGroup("Verbs", true);
    ToggleGroup("Animals", false);
    EXPECT_EQ(GroupsOf(dog), (std::vector<wxString>{"Pets", "Verbs"}));
    // cat shares Animals with dog and must keep it when dog leaves.
    EXPECT_EQ(GroupsOf(cat), (std::vector<wxString>{"Animals"}));
    // A second tick of a ticked box, which no click gives, adds no second membership.
    Send(Groups(), wxEVT_CHECKLISTBOX, Groups()->FindString("Verbs", true));
    EXPECT_EQ(GroupsOf(dog), (std::vector<wxString>{"Pets", "Verbs"}));
    // Choosing another word sets the ticks from that word's own groups: Verbs and Pets, ticked for
    // dog, go off.
    SelectWord("cat");
    EXPECT_EQ(Checked(Groups()), (std::vector<wxString>{"Animals"}));

    // No word shown: the tick stays, nothing is stored.
    data->SetActiveGroups("Verbs;");
    // dog has joined Verbs by now, so the active group alone would still list it. Filter 3 drops
    // it because it has a translation.
    ChooseFilter(3);
    ASSERT_TRUE(Rows(Words()).empty());
    ToggleGroup("Pets", true);
    // A handler that still held on to cat, the last word shown, would have added Pets here.
    EXPECT_EQ(GroupsOf(cat), (std::vector<wxString>{"Animals"}));
}

TEST_F(WordEditGroups, AddGroup)
{
    struct Case
    {
        std::optional<wxString> answer;
        wxString error;
        std::vector<wxString> rows;
    };
    const std::vector<wxString> start = {"Animals", "Pets", "Verbs"};
    // An empty error covers both a name that is taken and one that is silently dropped; the rows
    // tell them apart. New names go to the end, not into text order. The semicolon is refused
    // because SetActiveGroups takes names ended by it, as in "Verbs;", so a name holding one would
    // read as two.
    const std::vector<Case> cases = {
        {wxString("  Nouns "), "", {"Animals", "Pets", "Verbs", "Nouns"}},
        {wxString("Nouns"), "Group already exists", {"Animals", "Pets", "Verbs", "Nouns"}},
        {wxString("nouns"), "", {"Animals", "Pets", "Verbs", "Nouns", "nouns"}},
        {wxString("A;B"), "Group name can not contain ';'", {"Animals", "Pets", "Verbs", "Nouns", "nouns"}},
        {wxString(";"), "Group name can not contain ';'", {"Animals", "Pets", "Verbs", "Nouns", "nouns"}},
        {wxString(" \t"), "", {"Animals", "Pets", "Verbs", "Nouns", "nouns"}},
        {std::nullopt, "", {"Animals", "Pets", "Verbs", "Nouns", "nouns"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer->ToStdString() : "cancel");
        // Cleared for each case, so a message found below belongs to this answer.
        ui.messages.clear();
        TextAnswer::Seen seen;
        wxTEST_DIALOG(Click("ID_BUTTON5"), TextAnswer(c.answer, &seen));
        EXPECT_EQ(seen.title, "Please enter a word group");
        EXPECT_EQ(seen.prompt, "Word group name");
        EXPECT_EQ(seen.value, "");
        EXPECT_EQ(Rows(Groups()), c.rows);
        if (c.error.empty()) {
            EXPECT_TRUE(ui.messages.empty());
        } else {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, c.error);
            EXPECT_EQ(ui.messages[0].caption, "Error");
            EXPECT_TRUE(ui.messages[0].Is(MessageIcon::Error));
        }
    }
    EXPECT_EQ(data->FindGroup("A;B"), -1);
    EXPECT_EQ(data->FindGroup(";"), -1);
    EXPECT_NE(data->FindGroup("Nouns"), -1);
    // The new group is not ticked and the word shown does not join it.
    EXPECT_EQ(Checked(Groups()), (std::vector<wxString>{"Animals", "Pets"}));
    EXPECT_EQ(GroupsOf(dog), (std::vector<wxString>{"Animals", "Pets"}));
    // No word needed.
    data->SetActiveGroups("Verbs;");
    page->Reload();
    wxTEST_DIALOG(Click("ID_BUTTON5"), TextAnswer(wxString("Adverbs")));
    EXPECT_NE(data->FindGroup("Adverbs"), -1);
}

TEST_F(WordEditGroups, RemoveGroup)
{
    Click("ID_BUTTON6"); // nothing selected: no question

    // An active group stays.
    data->SetActiveGroups("Animals;");
    page->Reload();
    // dog is in Animals, so it is still listed while that is the only active group.
    SelectWord("dog");
    SelectGroup("Animals");
    // The refusal comes as a message alone: the user is not asked first and then turned down.
    Click("ID_BUTTON6");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "You can not remove active group");
    EXPECT_EQ(ui.messages[0].caption, "Error");
    EXPECT_NE(data->FindGroup("Animals"), -1);

    // A group that is not active goes from every word after Yes.
    SelectGroup("Pets");
    MessageAnswer::Seen question;
    // No is answered first and Yes second without selecting again, so refusing has to leave Pets
    // selected.
    wxTEST_DIALOG(Click("ID_BUTTON6"), MessageAnswer(wxNO, &question));
    EXPECT_EQ(question.message, "Are you sure to remove the group 'Pets' ?");
    EXPECT_EQ(question.caption, "Question");
    EXPECT_NE(data->FindGroup("Pets"), -1);
    wxTEST_DIALOG(Click("ID_BUTTON6"), MessageAnswer(wxYES));
    EXPECT_EQ(data->FindGroup("Pets"), -1);
    EXPECT_EQ(Rows(Groups()), (std::vector<wxString>{"Animals", "Verbs"}));
    // Pets was row 1, and the selection goes to Verbs, which moves up into that row.
    EXPECT_EQ(Selected(Groups()), "Verbs");
    EXPECT_EQ(Checked(Groups()), (std::vector<wxString>{"Animals"}));
    // The membership goes with the group, while the word itself stays.
    EXPECT_EQ(GroupsOf(dog), (std::vector<wxString>{"Animals"}));
    EXPECT_NE(data->FindWord("dog"), -1);

    // While no group is active any group can go; the last item selects the new last.
    data->SetActiveGroups("");
    page->Reload();
    SelectGroup("Verbs");
    wxTEST_DIALOG(Click("ID_BUTTON6"), MessageAnswer(wxYES));
    EXPECT_EQ(Selected(Groups()), "Animals");
    SelectGroup("Animals");
    wxTEST_DIALOG(Click("ID_BUTTON6"), MessageAnswer(wxYES));
    EXPECT_TRUE(Rows(Groups()).empty());
    // Animals was the only group cat had; its removal must leave no link behind.
    EXPECT_TRUE(GroupsOf(cat).empty());
}
