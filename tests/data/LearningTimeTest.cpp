#include "data/CDataEventHandler.h"
#include "data/TimeSource.h"
#include "tests/data/ZipBytes.h"
#include "tests/support/DataTest.h"

#include <wx/filefn.h>
#include <wx/timer.h>

#include <climits>

namespace {

class HandTimeSource : public TimeSource
{
public:
    int64_t NowMilliseconds() override { return now; }
    int64_t now = 1000000;
};

class LearningTime : public DataTest
{
protected:
    void SetUp() override
    {
        SetTimeSource(&time);
        DataTest::SetUp();
    }
    void TearDown() override
    {
        DataTest::TearDown();
        SetTimeSource(nullptr);
    }

    void Learn(int64_t ms)
    {
        data->ResumeTime();
        time.now += ms;
        data->PauseTime();
    }

    std::string CourseText() { return ReadZip(home.DictFolder() + "default.tml").bytes; }

    HandTimeSource time;
};

} // namespace

TEST_F(LearningTime, SessionClockCountsOnlyWhileRunning)
{
    time.now += 5000; // before any learning page
    EXPECT_EQ(data->GetSessionTime(), 0);
    data->ResumeTime();
    time.now += 1500;
    data->ResumeTime(); // Learn to Cards: no gap, no restart
    time.now += 500;
    EXPECT_EQ(data->GetSessionTime(), 2000);
    data->PauseTime();
    data->PauseTime();
    time.now += 60000; // Progress page
    EXPECT_EQ(data->GetSessionTime(), 2000);
    data->ResumeTime();
    time.now += 250;
    EXPECT_EQ(data->GetSessionTime(), 2250);
    data->PauseTime();
}

TEST_F(LearningTime, EverySecondEntersTheTotalOnce)
{
    data->NameCourse("default"); // the learner's, as New makes it: so even empty it is saved
    EXPECT_EQ(data->GetTotalTime(), 0);
    ASSERT_TRUE(data->SaveCourse());
    EXPECT_EQ(CourseText(), "O\n"); // never practised: total 0, no line

    Learn(10 * 60000 + 700);
    ASSERT_TRUE(data->SaveCourse());
    EXPECT_EQ(data->GetSetting('t', "total"), "600");
    EXPECT_EQ(CourseText(), "O\nt total=600\n");
    EXPECT_EQ(data->GetTotalTime() - 600000, 700); // less than a second ahead

    ASSERT_TRUE(data->SaveCourse());
    EXPECT_EQ(data->GetSetting('t', "total"), "600");

    Learn(300); // with the 700 left over: one more second
    ASSERT_TRUE(data->SaveCourse());
    EXPECT_EQ(data->GetSetting('t', "total"), "601");
    EXPECT_EQ(data->GetTotalTime(), 601000);

    Learn(10 * 60000);
    EXPECT_EQ(data->GetTotalTime(), 1201000);
    ASSERT_TRUE(data->SaveCourse());
    EXPECT_EQ(data->GetSetting('t', "total"), "1201");
}

TEST_F(LearningTime, UnsavedSessionTimeGoesToTheNextCourseSaved)
{
    if (!wxDirExists(home.DictFolder()))
        wxMkdir(home.DictFolder());
    ASSERT_TRUE(WriteBytes(home.DictFolder() + "other.tml", MakeZip("O\nt total=100\nFa\n")));
    data->NameCourse("default"); // the learner's, as New makes it: so even empty it is saved
    Learn(2000);
    ASSERT_TRUE(data->SaveCourse());
    Learn(5000);
    data->SetSetting('d', "file", "other", true);
    data->LoadCourse(); // switching does not save first, nor touch the clock
    EXPECT_EQ(data->GetSessionTime(), 7000);
    EXPECT_EQ(data->GetTotalTime(), 105000);
    ASSERT_TRUE(data->SaveCourse());
    EXPECT_EQ(data->GetSetting('t', "total"), "105");
}

TEST_F(LearningTime, AutosavePeriod)
{
    struct Case
    {
        const char* minutes;
        int period;
    };
    const std::vector<Case> cases = {
        {"", 0}, {"5", 300000}, {"0", 0}, {"120", 7200000}, {"-3", 0}, {"abc", 0}, {"1", 60000},
        {"35791", 2147460000}, {"35792", INT_MAX}, {"99999999999", INT_MAX}, {"0", 0},
    };
    for (const Case& c : cases) {
        data->SetSetting('o', "autosave", c.minutes, true);
        data->ApplyAutosave();
        EXPECT_EQ(data->GetAutosavePeriod(), c.period) << c.minutes;
    }
}

TEST_F(LearningTime, NoTickInsideASaveOrSwitch)
{
    data->SetSetting('o', "autosave", "5", true);
    data->ApplyAutosave();
    {
        CData::AutosaveHold hold(*data);
        EXPECT_TRUE(data->IsAutosaveHeld());
        EXPECT_EQ(data->GetAutosavePeriod(), 0);
        {
            CData::AutosaveHold inner(*data);
            data->ApplyAutosave(); // as a load inside a switch does
            EXPECT_EQ(data->GetAutosavePeriod(), 0);
        }
        EXPECT_EQ(data->GetAutosavePeriod(), 0);
    }
    EXPECT_FALSE(data->IsAutosaveHeld());
    EXPECT_EQ(data->GetAutosavePeriod(), 300000);

    // The period set inside a hold is the one that runs after it; off stays off.
    {
        CData::AutosaveHold hold(*data);
        data->SetSetting('o', "autosave", "0", true);
        data->ApplyAutosave();
    }
    EXPECT_EQ(data->GetAutosavePeriod(), 0);
    {
        CData::AutosaveHold hold(*data);
    }
    EXPECT_EQ(data->GetAutosavePeriod(), 0);

    // A tick that came inside one would not save.
    data->AddWord("a");
    data->SetSetting('d', "file", "held", true);
    CDataEventHandler handler;
    wxTimer timer(&handler, ID_AUTOSAVE_TIMER);
    wxTimerEvent tick(timer);
    {
        CData::AutosaveHold hold(*data);
        handler.ProcessEvent(tick);
    }
    EXPECT_FALSE(wxFileExists(home.DictFolder() + "held.tml"));
}

TEST_F(LearningTime, TickSavesTheCurrentCourse)
{
    data->AddWord("a");
    data->SetSetting('d', "file", "fresh", true);
    CDataEventHandler handler;
    wxTimer timer(&handler, ID_AUTOSAVE_TIMER);
    wxTimerEvent tick(timer);
    EXPECT_TRUE(handler.ProcessEvent(tick));
    data->WaitForAutosave();
    EXPECT_EQ(ReadZip(home.DictFolder() + "fresh.tml").bytes, "O\nFa\n");

    // A tick of a timer with another id saves nothing.
    data->AddWord("b");
    wxTimer otherTimer(&handler, wxID_ANY);
    wxTimerEvent otherTick(otherTimer);
    handler.ProcessEvent(otherTick);
    data->WaitForAutosave();
    EXPECT_EQ(ReadZip(home.DictFolder() + "fresh.tml").bytes, "O\nFa\n");
}
