#include "app/TarmeloApp.h"
#include "data/CData.h"
#include "tests/gui/MessageAnswer.h"
#include "tests/support/TempHome.h"
#include "tests/support/TestLog.h"

#include <wx/cmdline.h>
#include <wx/filefn.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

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

TEST(AppStartup, HomeFolderTakenByAFileIsSaidOnceWithItsPath)
{
    TempHome home;
    TestLog log;
    ASSERT_TRUE(WriteBytes(home.Path() + "/.tarmelo", "not a folder"));
    // The files go to the current folder then.
    const wxString here = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(home.Path()));
    TarmeloApp& app = wxGetApp();
    MessageAnswer::Seen seen;
    wxTEST_DIALOG(EXPECT_TRUE(app.OnInit()), MessageAnswer(wxOK, &seen));
    EXPECT_EQ(seen.message, "Can not create home directory (" + home.Path() + "/.tarmelo/)");
    EXPECT_EQ(seen.caption, "Error");
    EXPECT_NE(seen.style & wxICON_ERROR, 0);

    // Closing says nothing more.
    wxWindow* top = app.GetTopWindow();
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->Close());
    app.ProcessIdle();
    EXPECT_EQ(app.OnExit(), 0);
    wxSetWorkingDirectory(here);
    EXPECT_EQ(ReadBytes(home.Path() + "/.tarmelo"), "not a folder");
    log.CheckNoUnexpectedErrors();
}

TEST(AppStartup, CutSettingsFileIsKeptAndSaidSo)
{
    TempHome home;
    TestLog log;
    const wxString settings = home.AppFolder() + "settings";
    {
        CData prepared;
        prepared.SetSetting('d', "file", "cours", true);
        ASSERT_TRUE(prepared.SaveSettings(WindowPlacement()));
    }
    const std::string cut = ReadBytes(settings).substr(0, 35);
    ASSERT_EQ(cut.size(), 35u);
    ASSERT_TRUE(WriteBytes(settings, cut));

    TarmeloApp& app = wxGetApp();
    MessageAnswer::Seen seen;
    wxTEST_DIALOG(EXPECT_TRUE(app.OnInit()), MessageAnswer(wxOK, &seen));
    EXPECT_EQ(seen.message, "Settings file could not be read to its end, a copy is kept (" + settings + ".bak)");
    EXPECT_EQ(seen.caption, "Warning");
    EXPECT_NE(seen.style & wxICON_EXCLAMATION, 0);
    EXPECT_EQ(ReadBytes(settings + ".bak"), cut);

    wxWindow* top = app.GetTopWindow();
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->Close());
    app.ProcessIdle();
    EXPECT_EQ(app.OnExit(), 0);
    EXPECT_EQ(ReadBytes(settings + ".bak"), cut);
    EXPECT_NE(ReadBytes(settings), cut); // the close wrote new settings beside the copy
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
