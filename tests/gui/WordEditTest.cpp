#include <cstdlib>
#include "tests/gui/WordEditPage.h"

#include <climits>

namespace {

// A small course: apple to learn, bird known, cat without translation, dog
// with one translation to learn and one known; Animals and Fruit groups.
class WordEditTest : public WordEditPage
{
protected:
    void SetUp() override
    {
        WordEditPage::SetUp();
        apple = AddWord("apple", {"Apfel"});
        bird = AddWord("bird", {"Vogel"}, {"Vogel"});
        cat = AddWord("cat");
        dog = AddWord("dog", {"Hund", "Koeter"}, {"Koeter"});
        data->SetSpelling(apple, "ap");
        data->SetWordGroup(apple, "Fruit", true);
        for (int word : {bird, cat, dog})
            data->SetWordGroup(word, "Animals", true);
        data->AddGroup("Empty", emptyGroup);
    }

    int apple = -1, bird = -1, cat = -1, dog = -1, emptyGroup = -1;
};

} // namespace

TEST_F(WordEditTest, ReloadListsTheWordsOfEachFilter)
{
    struct Case
    {
        wxString active;
        int filter;
        std::vector<wxString> rows;
    };
    const std::vector<Case> cases = {
        {"", 0, {"apple", "bird", "cat", "dog"}},
        {"", 1, {"apple", "dog"}},
        {"", 2, {"bird"}},
        {"", 3, {"cat"}},
        {"Animals;", 0, {"bird", "cat", "dog"}},
        {"Animals;", 1, {"dog"}},
        {"Animals;", 2, {"bird"}},
        {"Animals;", 3, {"cat"}},
        {"Fruit;", 2, {}},
        {"Empty;", 0, {}},
    };
    // The first case chooses the filter already shown, which changes nothing:
    // the activation lists its words.
    page->Reload();
    for (const Case& c : cases) {
        data->SetActiveGroups(ToUtf8(c.active));
        ChooseFilter(c.filter);
        SCOPED_TRACE(("filter " + std::to_string(c.filter) + " groups " + c.active).ToStdString());
        EXPECT_EQ(Rows(Words()), c.rows);
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(IdAt(Words(), static_cast<int>(i)), data->FindWord(ToUtf8(c.rows[i])));
        EXPECT_EQ(Rows(Groups()), (std::vector<wxString>{"Animals", "Empty", "Fruit"}));
        EXPECT_EQ(Selected(Words()), c.rows.empty() ? wxString("<none>") : c.rows[0]);
        // The filter stays chosen for the next activation.
        page->Reload();
        EXPECT_EQ(Rows(Words()), c.rows);
    }
}

TEST_F(WordEditTest, ShowsTheSelectedWordWithoutWritingAnything)
{
    data->AddExpression(dog, "good dog", "guter Hund");
    data->AddExpression(dog, "hot dog", "");
    const int hund = data->FindNative(dog, "Hund");
    data->SetRight(hund, 3, false);
    data->SetWrong(hund, 7, false);
    data->SetSpelling(dog, " d o g ");
    page->Reload();

    // The first word is shown after an activation.
    EXPECT_EQ(Selected(Words()), "apple");
    EXPECT_TRUE(WordInUse()->GetValue());
    EXPECT_EQ(Spelling()->GetValue(), "ap");
    EXPECT_EQ(Checked(Groups()), (std::vector<wxString>{"Fruit"}));
    EXPECT_EQ(Rows(Translations()), (std::vector<wxString>{"Apfel"}));
    EXPECT_EQ(Selected(Translations()), "Apfel");
    EXPECT_TRUE(TranslationInUse()->GetValue());

    SelectWord("dog");
    EXPECT_EQ(Spelling()->GetValue(), " d o g ");
    EXPECT_EQ(Checked(Groups()), (std::vector<wxString>{"Animals"}));
    EXPECT_EQ(Rows(Translations()), (std::vector<wxString>{"Hund", "Koeter"}));
    EXPECT_EQ(IdAt(Translations(), 1), data->FindNative(dog, "Koeter"));
    EXPECT_TRUE(TranslationInUse()->GetValue());
    EXPECT_EQ(Right()->GetValue(), 3);
    EXPECT_EQ(Wrong()->GetValue(), 7);
    EXPECT_EQ(Rows(Expressions()), (std::vector<wxString>{"good dog - guter Hund", "hot dog"}));
    EXPECT_EQ(Expressions()->GetSelection(), wxNOT_FOUND);

    SelectRow(Translations(), 1);
    EXPECT_FALSE(TranslationInUse()->GetValue());
    EXPECT_EQ(Right()->GetValue(), 0);

    // Showing words never writes their spellings or counters back.
    SelectWord("cat");
    EXPECT_FALSE(WordInUse()->GetValue());
    EXPECT_EQ(Spelling()->GetValue(), "");
    EXPECT_TRUE(Rows(Translations()).empty());
    EXPECT_FALSE(TranslationInUse()->GetValue());
    EXPECT_EQ(Right()->GetValue(), 0);
    EXPECT_EQ(Wrong()->GetValue(), 0);
    EXPECT_EQ(data->GetSpelling(dog, 0), " d o g ");
    EXPECT_EQ(data->GetSpelling(apple, 0), "ap");
    EXPECT_EQ(data->GetSpelling(cat, 0), "");
    EXPECT_EQ(Entry(hund).right, 3);
    EXPECT_EQ(Entry(hund).wrong, 7);
}

TEST_F(WordEditTest, NothingToShow)
{
    data->SetActiveGroups("Empty;");
    page->Reload();
    EXPECT_TRUE(Rows(Words()).empty());
    EXPECT_FALSE(WordInUse()->GetValue());
    EXPECT_EQ(Spelling()->GetValue(), "");
    EXPECT_TRUE(Checked(Groups()).empty());
    EXPECT_TRUE(Rows(Translations()).empty());
    EXPECT_TRUE(Rows(Expressions()).empty());
    EXPECT_FALSE(TranslationInUse()->GetValue());
    EXPECT_EQ(Right()->GetValue(), 0);
    EXPECT_EQ(Wrong()->GetValue(), 0);

    // With no word shown, the word's boxes and commands store nothing.
    Type(Spelling(), "x");
    Tick(WordInUse(), true);
    EXPECT_FALSE(WordInUse()->GetValue());
    Tick(TranslationInUse(), true);
    EXPECT_FALSE(TranslationInUse()->GetValue());
    Spin(Right(), 4);
    for (int word : {apple, bird, cat, dog})
        EXPECT_EQ(data->GetSpelling(word, 0), word == apple ? "ap" : "");
    Click("ID_BUTTON2");
    Click("ID_BUTTON3");
    Click("ID_BUTTON4");
    Click("ID_BUTTON7");
    Click("ID_BUTTON8");
    Click("ID_BUTTON9");
    EXPECT_EQ(data->FindWord("apple"), apple);
}

TEST_F(WordEditTest, SearchSelectsAsTheBeginningIsTyped)
{
    page->Reload();
    Type(Search(), "d");
    EXPECT_EQ(Selected(Words()), "dog");
    EXPECT_EQ(Rows(Translations()), (std::vector<wxString>{"Hund", "Koeter"}));
    Type(Search(), "x"); // "dx": dog still shares the first character
    EXPECT_EQ(Selected(Words()), "dog");

    // A text that no row begins with leaves the selection and the display.
    TypeOver(Search(), "zebra");
    EXPECT_EQ(Selected(Words()), "dog");
    TypeOver(Search(), "");
    EXPECT_EQ(Selected(Words()), "dog");
    TypeOver(Search(), "  b");
    EXPECT_EQ(Selected(Words()), "bird");
    EXPECT_FALSE(WordInUse()->GetValue());
    TypeOver(Search(), "Cat");
    EXPECT_EQ(Selected(Words()), "bird");

    // A word appended by the page is found, and equality wins over an
    // earlier row that merely begins with the text.
    wxTEST_DIALOG(Click("ID_BUTTON1"), TextAnswer(wxString("ap")));
    SelectWord("cat");
    TypeOver(Search(), "ap");
    EXPECT_EQ(Selected(Words()), "ap");
    EXPECT_EQ(Words()->GetSelection(), 4L);
    TypeOver(Search(), "app");
    EXPECT_EQ(Selected(Words()), "apple");

    // A new text and a removal keep the search in step with the rows.
    wxTEST_DIALOG(Click("ID_BUTTON2"), TextAnswer(wxString("zoo")));
    TypeOver(Search(), "zo");
    EXPECT_EQ(Selected(Words()), "zoo");
    wxTEST_DIALOG(Click("ID_BUTTON3"), MessageAnswer(wxYES));
    TypeOver(Search(), "ap");
    EXPECT_EQ(Selected(Words()), "ap");
    TypeOver(Search(), "do");
    EXPECT_EQ(Selected(Words()), "dog");

    // The filter's rows only: the search never reaches a word not listed.
    ChooseFilter(3);
    TypeOver(Search(), "dog");
    EXPECT_EQ(Selected(Words()), "ap");
}

TEST_F(WordEditTest, SearchScrollsTenRowsAboveTheChoice)
{
    for (int i = 0; i < 60; ++i)
        AddWord(wxString::Format("w%02d", i));
    page->Reload();
    Settle();
    // The list scrolls as it next draws.
    auto topSettlesAt = [&](long expected) {
        for (int i = 0; i < 50 && Words()->GetTopItem() != expected; ++i)
            Settle();
        return Words()->GetTopItem();
    };
    TypeOver(Search(), "w25");
    EXPECT_EQ(Selected(Words()), "w25");
    const std::vector<wxString> rows = Rows(Words());
    const long w15 = std::find(rows.begin(), rows.end(), "w15") - rows.begin();
    EXPECT_EQ(topSettlesAt(w15), w15);
    TypeOver(Search(), "w03");
    EXPECT_EQ(topSettlesAt(0), 0L);
}

TEST_F(WordEditTest, SpellingIsStoredOnEveryKeystroke)
{
    page->Reload();
    SelectWord("cat");
    Type(Spelling(), " k");
    EXPECT_EQ(data->GetSpelling(cat, 0), " k");
    Type(Spelling(), "a t ");
    EXPECT_EQ(data->GetSpelling(cat, 0), " ka t ");
    TypeOver(Spelling(), "");
    EXPECT_EQ(data->GetSpelling(cat, 0), "");
    EXPECT_EQ(data->GetSpelling(apple, 0), "ap");

    // Showing another word puts its spelling in the box and stores nothing.
    Type(Spelling(), "kat");
    SelectWord("bird");
    EXPECT_EQ(Spelling()->GetValue(), "");
    EXPECT_EQ(data->GetSpelling(bird, 0), "");
    EXPECT_EQ(data->GetSpelling(cat, 0), "kat");
}

TEST_F(WordEditTest, WordInUseMarksEveryTranslation)
{
    const int third = AddWord("fish", {"Fisch", "Fischlein", "Barsch"}, {"Barsch"});
    page->Reload();
    SelectWord("fish");
    EXPECT_TRUE(WordInUse()->GetValue());
    Tick(WordInUse(), false);
    EXPECT_FALSE(data->IsWordToLearn(third));
    EXPECT_EQ(data->CountNatives(third), 3);
    EXPECT_FALSE(TranslationInUse()->GetValue());

    // The filter catches up at the next activation, not at once.
    ChooseFilter(1);
    EXPECT_EQ(Rows(Words()), (std::vector<wxString>{"apple", "dog"}));
    SelectWord("dog");
    DoubleClick(Words());
    EXPECT_FALSE(WordInUse()->GetValue());
    EXPECT_FALSE(data->IsWordToLearn(dog));
    EXPECT_EQ(Rows(Words()), (std::vector<wxString>{"apple", "dog"}));
    DoubleClick(Words());
    EXPECT_TRUE(WordInUse()->GetValue());
    EXPECT_TRUE(data->IsNativeToLearn(data->FindNative(dog, "Koeter")));
    EXPECT_TRUE(TranslationInUse()->GetValue());

    // A word without translations has nothing to mark: the box shows the
    // stored state again, by click and by double click.
    ChooseFilter(3);
    ASSERT_EQ(Selected(Words()), "cat");
    Tick(WordInUse(), true);
    EXPECT_FALSE(WordInUse()->GetValue());
    DoubleClick(Words());
    EXPECT_FALSE(WordInUse()->GetValue());
    EXPECT_FALSE(TranslationInUse()->GetValue());
}

TEST_F(WordEditTest, TranslationInUseFollowsTheWord)
{
    page->Reload();
    SelectWord("dog");
    ASSERT_EQ(Selected(Translations()), "Hund");
    Tick(TranslationInUse(), false);
    EXPECT_FALSE(data->IsNativeToLearn(data->FindNative(dog, "Hund")));
    EXPECT_FALSE(WordInUse()->GetValue()); // its last entry to learn
    Tick(TranslationInUse(), true);
    EXPECT_TRUE(WordInUse()->GetValue());

    SelectRow(Translations(), 1);
    DoubleClick(Translations());
    EXPECT_TRUE(TranslationInUse()->GetValue());
    EXPECT_TRUE(data->IsNativeToLearn(data->FindNative(dog, "Koeter")));
    DoubleClick(Translations());
    EXPECT_FALSE(data->IsNativeToLearn(data->FindNative(dog, "Koeter")));
    EXPECT_TRUE(WordInUse()->GetValue());
}

TEST_F(WordEditTest, CountersStoreTheShownValue)
{
    const int hund = data->FindNative(dog, "Hund");
    const int koeter = data->FindNative(dog, "Koeter");
    data->SetRight(hund, 3, false);
    page->Reload();
    SelectWord("dog");
    Spin(Right(), 5);
    EXPECT_EQ(Entry(hund).right, 5);
    Spin(Wrong(), 900);
    EXPECT_EQ(Entry(hund).wrong, 900);
    EXPECT_EQ(Entry(koeter).right, 0);
    EXPECT_EQ(Entry(koeter).wrong, 0);

    // No translation selected: nothing is stored.
    SelectWord("cat");
    Spin(Right(), 9);
    EXPECT_EQ(Entry(hund).right, 5);
    EXPECT_EQ(Entry(koeter).right, 0);
}

TEST_F(WordEditTest, CountsBeyondTheRangeAreNeverClipped)
{
    const int hund = data->FindNative(dog, "Hund");
    const int koeter = data->FindNative(dog, "Koeter");
    data->SetRight(hund, 250, false);
    data->SetWrong(hund, 5000, false);
    data->SetRight(koeter, 3, false);
    page->Reload();
    SelectWord("dog");
    EXPECT_EQ(Right()->GetValue(), 250);
    EXPECT_EQ(Wrong()->GetValue(), 5000);

    // Editing one counter leaves the other's stored count alone.
    Spin(Wrong(), 4999);
    EXPECT_EQ(Entry(hund).wrong, 4999);
    EXPECT_EQ(Entry(hund).right, 250);
    Spin(Right(), 249);
    EXPECT_EQ(Entry(hund).right, 249);
    EXPECT_EQ(Entry(hund).wrong, 4999);

    // Showing a smaller count after a large one stores nothing anywhere, and
    // the counter gets its own range back.
    SelectRow(Translations(), 1);
    EXPECT_EQ(Right()->GetValue(), 3);
    EXPECT_EQ(Right()->GetMax(), 100);
    EXPECT_EQ(Wrong()->GetMax(), 1000);
    EXPECT_EQ(Entry(koeter).right, 3);
    EXPECT_EQ(Entry(koeter).wrong, 0);
    EXPECT_EQ(Entry(hund).right, 249);
    EXPECT_EQ(Entry(hund).wrong, 4999);

    data->SetRight(koeter, INT_MAX, false);
    SelectRow(Translations(), 0);
    SelectRow(Translations(), 1);
    EXPECT_EQ(Right()->GetValue(), INT_MAX);
    Spin(Wrong(), 2);
    EXPECT_EQ(Entry(koeter).right, INT_MAX);
}
