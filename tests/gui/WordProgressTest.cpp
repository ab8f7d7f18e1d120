/*
 * Opens the statistics page in a window and compares what it displays with the course data behind
 * it. The fixture class turns control numbers into texts and gauge pairs, so a test can change the
 * data, call UpdateStats and compare many rows in one assertion. In the last test the data flows
 * the other way: typed texts go from the boxes into the settings and from there into the saved
 * course. Data that the page should find at its start is set before Build.
 */
#include "learn/WordProgress.h"
#include "tests/gui/LearnPageFixture.h"
#include "tests/gui/ShownInFull.h"

#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The static texts of the values, numbered as the page names them.
enum Value {
    // The gaps are captions and headings: 6 is the caption of 7, while 5, 18 and 27 are headings.
    // The rows table in the first test lists them.
    Words = 7,
    KnownWords = 9,
    WithoutNative = 11,
    Natives = 13,
    KnownNatives = 15,
    Expressions = 17,
    GroupNames = 20,
    ActiveWords = 22,
    KnownActiveWords = 24,
    KnownActiveNatives = 26,
    TotalTime = 29,
    SessionTime = 31,
};

class WordProgressTest : public LearnPageFixture<WordProgress>
{
protected:
    wxStaticText* Static(int number)
    {
        // The search goes by window name, and the cast gives null for a missing name or another
        // kind of control.
        return dynamic_cast<wxStaticText*>(page->FindWindow(wxString::Format("ID_STATICTEXT%d", number)));
    }
    // GetLabelText drops the mnemonic marks, so this is the text as the user sees it, with a
    // doubled '&' read as one.
    wxString Text(int number) { return Static(number)->GetLabelText(); }
    wxTextCtrl* Box(const char* name) { return Find<wxTextCtrl>(name); }
    // Range and value of every gauge, in the order of the rows.
    std::vector<std::pair<int, int>> Gauges()
    {
        std::vector<std::pair<int, int>> gauges;
        for (int i = 1; i <= 5; ++i) {
            auto* gauge = dynamic_cast<wxGauge*>(page->FindWindow(wxString::Format("ID_GAUGE%d", i)));
            gauges.emplace_back(gauge->GetRange(), gauge->GetValue());
        }
        return gauges;
    }
    std::vector<wxString> Values()
    {
        std::vector<wxString> values;
        // The tests also index this list by position, 7 for ActiveWords and 8 for
        // KnownActiveWords, so a value inserted earlier shifts them. The two times are left out;
        // LearningTimes checks them.
        for (int number : {Words, KnownWords, WithoutNative, Natives, KnownNatives, Expressions, GroupNames,
                           ActiveWords, KnownActiveWords, KnownActiveNatives})
            values.push_back(Text(number));
        return values;
    }
};

using GaugeList = std::vector<std::pair<int, int>>;
using Texts = std::vector<wxString>;

} // namespace

TEST_F(WordProgressTest, EveryRowShowsWholeInTheFirstWindow)
{
    Build();
    // Positions and sizes are compared below, so the page has to be on screen first.
    ASSERT_TRUE(WaitFor([this] { return page->IsShownOnScreen(); }));
    Settle(20);
    // What the learner reads, top to bottom, each whole and inside the page;
    // the section headings stand out in bold.
    const struct
    {
        int number;
        const char* text;
        bool heading;
    } rows[] = {
        {1, "Language", true},          {2, "My name is", false},
        {3, "I'm learning (foreign)", false}, {4, "I know (native)", false},
        {5, "Total", true},             {6, "Foreign words", false},
        {8, "Known foreign words", false}, {10, "Words without translation", false},
        {12, "Native words", false},    {14, "Known native words", false},
        {16, "Expressions", false},     {18, "Current group(s)", true},
        {19, "Group name(s)", false},   {21, "Foreign words", false},
        {23, "Known foreign words", false}, {25, "Known native words", false},
        {27, "Time", true},             {28, "Total", false},
        {30, "Session", false},
    };
    std::vector<wxWindow*> shown;
    // Starts below zero so that a first label at 0 passes; the strict comparison then fails for
    // two labels at the same height.
    int above = -1;
    // This is itself the first row, so the null check in the first pass covers this pointer before
    // it is used.
    const wxStaticText* firstHeading = Static(rows[0].number);
    for (const auto& row : rows) {
        wxStaticText* label = Static(row.number);
        ASSERT_NE(label, nullptr) << row.number;
        EXPECT_EQ(label->GetLabelText(), row.text) << row.number;
        // Comparing the two truth values catches a plain caption in bold as well as a heading that
        // is not.
        EXPECT_EQ(label->GetFont().GetWeight() == wxFONTWEIGHT_BOLD, row.heading) << row.text;
        // Every heading in one font and one height as drawn.
        if (row.heading) {
            EXPECT_EQ(label->GetFont(), firstHeading->GetFont()) << row.text;
            EXPECT_EQ(label->GetSize().y, firstHeading->GetSize().y) << row.text;
        }
        EXPECT_GT(label->GetPosition().y, above) << row.text;
        above = label->GetPosition().y;
        shown.push_back(label);
    }
    // The values are checked here just for fitting in; what they say depends on the data and is
    // left to the other tests.
    for (int value : {Words, KnownWords, WithoutNative, Natives, KnownNatives, Expressions, GroupNames, ActiveWords,
                      KnownActiveWords, KnownActiveNatives, TotalTime, SessionTime})
        shown.push_back(Static(value));
    // The learner's own boxes stand in the order of their labels.
    for (const char* name : {"ID_TEXTCTRL3", "ID_TEXTCTRL1", "ID_TEXTCTRL2"})
        shown.push_back(Box(name));
    ExpectShownInFull(page, shown);
    // The numbers do not follow the layout: box 3 takes the name, box 1 the foreign language and
    // box 2 the native one.
    EXPECT_LT(Box("ID_TEXTCTRL3")->GetPosition().y, Box("ID_TEXTCTRL1")->GetPosition().y);
    EXPECT_LT(Box("ID_TEXTCTRL1")->GetPosition().y, Box("ID_TEXTCTRL2")->GetPosition().y);
}

TEST_F(WordProgressTest, StatisticsOfTheCourseAndOfTheActiveGroups)
{
    // An empty course first.
    data->Clear();
    Build();
    page->UpdateStats();
    EXPECT_EQ(Values(), (Texts{"0", "0 (0)", "0", "0", "0 (0)", "0", data->GetActiveGroupsText(), "0", "0 (0)",
                               "0 (0)"}));
    EXPECT_EQ(Gauges(), (GaugeList{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}));

    // Twelve words, five known, one without translation; two in a group "R&D".
    for (int i = 0; i < 12; ++i) {
        const int word = Word(wxString::Format("w%d", i));
        // w0 to w10 get a translation and w11 none; of those eleven, w0 to w4 are known and the
        // other six still to learn.
        if (i < 11)
            Native(word, "n", i >= 5);
        if (i < 2)
            data->SetWordGroup(word, "R&D", true);
    }
    data->AddExpression(1, "e", "t");
    page->UpdateStats();
    // The number in parentheses is the rest: 12 words less 5 known leaves 7, w11 among them, and
    // 11 natives less 5 leaves 6. Until a group is chosen the active rows count the whole course.
    const Texts all = {"12", "5 (7)", "1", "11", "5 (6)", "1", data->GetActiveGroupsText(), "12", "5 (7)", "5 (6)"};
    EXPECT_EQ(Values(), all);
    // The third gauge sets the active words against all words; the fourth and fifth set the known
    // ones against the active ones.
    EXPECT_EQ(Gauges(), (GaugeList{{12, 5}, {11, 5}, {12, 12}, {12, 5}, {11, 5}}));

    ASSERT_TRUE(data->SetActiveGroups("R&D;"));
    page->UpdateStats();
    EXPECT_EQ(Text(GroupNames), data->GetActiveGroupsText());
    EXPECT_NE(Text(GroupNames).Find("R&D"), wxNOT_FOUND) << "the group name is shown as it stands";
    // The group holds w0 and w1, both among the five known words, so nothing is left for the
    // parentheses.
    EXPECT_EQ(Values()[7], "2");
    EXPECT_EQ(Values()[8], "2 (0)");
    // This range stays at the 12 words of the course, while the next gauge's range shrinks to the
    // 2 of the group.
    EXPECT_EQ(Gauges()[2], std::make_pair(12, 2));
    EXPECT_EQ(Gauges()[3], std::make_pair(2, 2));

    // Back to an empty course: the ranges shrink before the values.
    data->Clear();
    page->UpdateStats();
    EXPECT_EQ(Gauges(), (GaugeList{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}));
}

TEST_F(WordProgressTest, LearningTimes)
{
    // This makes 93784 seconds: one day of 86400, then two hours, three minutes and four seconds.
    data->SetIntSetting('t', "total", 24 * 3600 + 2 * 3600 + 3 * 60 + 4, false);
    Build();
    page->UpdateStats();
    EXPECT_EQ(Text(TotalTime), "1 day(s) 02:03:04");
    EXPECT_EQ(Text(SessionTime), "00:00:00");
    // A negative total is shown as zero, still with its day part, which the session time above
    // does without.
    data->SetIntSetting('t', "total", -50, false);
    page->UpdateStats();
    EXPECT_EQ(Text(TotalTime), "0 day(s) 00:00:00");
}

TEST_F(WordProgressTest, TypedTextsAreStoredAtOnceAndShownAgain)
{
    Build();
    // UpdateStats also fills the three boxes, and that must not be taken for typing.
    page->UpdateStats();
    EXPECT_FALSE(data->GetSettings().at({'l', "student"}).isSet) << "an activation alone stores nothing";
    ClickOn(Box("ID_TEXTCTRL3"));
    Type("Ann & Bo");
    EXPECT_EQ(data->GetSetting('l', "student"), "Ann & Bo");
    ClickOn(Box("ID_TEXTCTRL1"));
    Type("Deutsch");
    ClickOn(Box("ID_TEXTCTRL2"));
    Type("English");
    // Deleting is a change like typing, so the stored text has to lose its last letter too.
    Key(WXK_BACK);
    EXPECT_EQ(data->GetSetting('l', "foreign"), "Deutsch");
    EXPECT_EQ(data->GetSetting('l', "native"), "Englis");

    // ChangeValue sends no text event, so the page cannot notice this text, and UpdateStats puts
    // the stored one back.
    Box("ID_TEXTCTRL2")->ChangeValue("typed over, not stored");
    page->UpdateStats();
    EXPECT_EQ(Box("ID_TEXTCTRL2")->GetValue(), "Englis");
    EXPECT_EQ(Box("ID_TEXTCTRL3")->GetValue(), "Ann & Bo");

    const std::string text = CloseAndSave();
    EXPECT_NE(text.find("l student=Ann & Bo\n"), std::string::npos) << text;
    EXPECT_NE(text.find("l foreign=Deutsch\n"), std::string::npos) << text;
    EXPECT_NE(text.find("l native=Englis\n"), std::string::npos) << text;
}
