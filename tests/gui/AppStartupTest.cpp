#include "app/TarmeloApp.h"
#include "data/CData.h"
#include "tests/support/TempHome.h"
#include "tests/support/TestLog.h"

#include <wx/cmdline.h>
#include <wx/filefn.h>
#include <wx/toplevel.h>

#include <gtest/gtest.h>

TEST(AppStartup, EmptyHomeShowsWindowAndClosesCleanly)
{
    TempHome home;
    TestLog log;
    TarmeloApp& app = wxGetApp();
    ASSERT_TRUE(app.OnInit());
    ASSERT_NE(theData, nullptr);
    EXPECT_TRUE(wxDirExists(home.AppFolder()));

    auto* top = dynamic_cast<wxTopLevelWindow*>(app.GetTopWindow());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetTitle(), "tarmelo 1.72");
    EXPECT_TRUE(top->IsShown());

    EXPECT_TRUE(top->Close());
    EXPECT_EQ(theData, nullptr);
    app.ProcessIdle(); // deletes the destroyed window
    EXPECT_EQ(app.OnExit(), 0);
    log.CheckNoUnexpectedErrors();
}

TEST(AppStartup, CommandLineTableSurvivesARepeat)
{
    for (int call = 0; call < 3; ++call) {
        wxCmdLineParser parser;
        wxGetApp().OnInitCmdLine(parser);
        EXPECT_NE(parser.GetUsageString().find("Dictionary file"), wxString::npos) << call;
    }
}
