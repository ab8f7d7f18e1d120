#include "learn/WordProgress.h"
#include "tests/gui/LearnPageFixture.h"

#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The static texts of the values, numbered as the page names them.
enum Value {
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
        return dynamic_cast<wxStaticText*>(page->FindWindow(wxString::Format("ID_STATICTEXT%d", number)));
    }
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
        for (int number : {Words, KnownWords, WithoutNative, Natives, KnownNatives, Expressions, GroupNames,
                           ActiveWords, KnownActiveWords, KnownActiveNatives})
            values.push_back(Text(number));
        return values;
    }
};

using GaugeList = std::vector<std::pair<int, int>>;
using Texts = std::vector<wxString>;

} // namespace

TEST_F(WordProgressTest, LabelsHeadingsAndControls)
{
    Build();
    const std::vector<std::pair<int, const char*>> labels = {
        {1, "Language"},
        {2, "My name is"},
        {3, "I'm learning (foreign)"},
        {4, "I know (native)"},
        {5, "Total"},
        {6, "Foreign words"},
        {8, "Known foreign words"},
        {10, "Words without translation"},
        {12, "Native words"},
        {14, "Known native words"},
        {16, "Expressions"},
        {18, "Current group(s)"},
        {19, "Group name(s)"},
        {21, "Foreign words"},
        {23, "Known foreign words"},
        {25, "Known native words"},
        {27, "Time"},
        {28, "Total"},
        {30, "Session"},
    };
    for (const auto& label : labels)
        EXPECT_EQ(Text(label.first), label.second) << label.first;
    for (int heading : {1, 5, 18, 27})
        EXPECT_EQ(Static(heading)->GetFont().GetWeight(), wxFONTWEIGHT_BOLD) << heading;
    EXPECT_EQ(Static(1)->GetFont().GetPointSize(), 8);
    EXPECT_EQ(Static(27)->GetFont().GetPointSize(), 10);
    for (const char* name : {"ID_TEXTCTRL1", "ID_TEXTCTRL2", "ID_TEXTCTRL3"})
        EXPECT_EQ(Box(name)->GetFont().GetPointSize(), 10) << name;
    for (int i = 1; i <= 4; ++i)
        EXPECT_NE(page->FindWindow(wxString::Format("ID_STATICLINE%d", i)), nullptr) << i;
    EXPECT_EQ(Static(32), nullptr);
    // The boxes stand in the order of their labels.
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
        if (i < 11)
            Native(word, "n", i >= 5);
        if (i < 2)
            data->SetWordGroup(word, "R&D", true);
    }
    data->AddExpression(1, "e", "t");
    page->UpdateStats();
    const Texts all = {"12", "5 (7)", "1", "11", "5 (6)", "1", data->GetActiveGroupsText(), "12", "5 (7)", "5 (6)"};
    EXPECT_EQ(Values(), all);
    EXPECT_EQ(Gauges(), (GaugeList{{12, 5}, {11, 5}, {12, 12}, {12, 5}, {11, 5}}));

    ASSERT_TRUE(data->SetActiveGroups("R&D;"));
    page->UpdateStats();
    EXPECT_EQ(Text(GroupNames), data->GetActiveGroupsText());
    EXPECT_NE(Text(GroupNames).Find("R&D"), wxNOT_FOUND) << "the group name is shown as it stands";
    EXPECT_EQ(Values()[7], "2");
    EXPECT_EQ(Values()[8], "2 (0)");
    EXPECT_EQ(Gauges()[2], std::make_pair(12, 2));
    EXPECT_EQ(Gauges()[3], std::make_pair(2, 2));

    // Back to an empty course: the ranges shrink before the values.
    data->Clear();
    page->UpdateStats();
    EXPECT_EQ(Gauges(), (GaugeList{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}));
}

TEST_F(WordProgressTest, LearningTimes)
{
    data->SetIntSetting('t', "total", 24 * 3600 + 2 * 3600 + 3 * 60 + 4, false);
    Build();
    page->UpdateStats();
    EXPECT_EQ(Text(TotalTime), "1 day(s) 02:03:04");
    EXPECT_EQ(Text(SessionTime), "00:00:00");
    data->SetIntSetting('t', "total", -50, false);
    page->UpdateStats();
    EXPECT_EQ(Text(TotalTime), "0 day(s) 00:00:00");
}

TEST_F(WordProgressTest, TypedTextsAreStoredAtOnceAndShownAgain)
{
    Build();
    page->UpdateStats();
    EXPECT_FALSE(data->GetSettings().at({'l', "student"}).isSet) << "an activation alone stores nothing";
    ClickOn(Box("ID_TEXTCTRL3"));
    Type("Ann & Bo");
    EXPECT_EQ(data->GetSetting('l', "student"), "Ann & Bo");
    ClickOn(Box("ID_TEXTCTRL1"));
    Type("Deutsch");
    ClickOn(Box("ID_TEXTCTRL2"));
    Type("English");
    Key(WXK_BACK);
    EXPECT_EQ(data->GetSetting('l', "foreign"), "Deutsch");
    EXPECT_EQ(data->GetSetting('l', "native"), "Englis");

    Box("ID_TEXTCTRL2")->ChangeValue("typed over, not stored");
    page->UpdateStats();
    EXPECT_EQ(Box("ID_TEXTCTRL2")->GetValue(), "Englis");
    EXPECT_EQ(Box("ID_TEXTCTRL3")->GetValue(), "Ann & Bo");

    const std::string text = CloseAndSave();
    EXPECT_NE(text.find("l student=Ann & Bo\n"), std::string::npos) << text;
    EXPECT_NE(text.find("l foreign=Deutsch\n"), std::string::npos) << text;
    EXPECT_NE(text.find("l native=Englis\n"), std::string::npos) << text;
}
