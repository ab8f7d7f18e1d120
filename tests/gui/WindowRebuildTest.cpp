/*
 * Takes the application object by hand through one start, one replacement of the main window and
 * one shutdown, in that order. The course object has to outlive the first window and end with the
 * second.
 */
#include "app/MainFrame.h"
#include "app/TarmeloApp.h"
#include "data/CData.h"
#include "tests/gui/TabClick.h"
#include "tests/support/TempHome.h"
#include "tests/support/TestLog.h"

#include <wx/aui/auibook.h>
#include <wx/filefn.h>

#include <gtest/gtest.h>

// A language switch builds a new window over the same course data and saves nothing.
TEST(WindowRebuild, NewWindowKeepsTheCourseAndWritesNothing)
{
    TempHome home;
    TestLog log;
    TarmeloApp& app = wxGetApp();
    ASSERT_TRUE(app.OnInit());
    CData* data = theData;
    wxWindow* first = app.GetTopWindow();
    ASSERT_NE(dynamic_cast<MainFrame*>(first), nullptr);
    theData->AddWord("kept");
    auto* notebook = dynamic_cast<wxAuiNotebook*>(wxWindow::FindWindowByName("ID_AUINOTEBOOK1", first));
    ASSERT_NE(notebook, nullptr);
    ASSERT_TRUE(TabClick::WaitFor([first] { return first->IsShownOnScreen(); }));
    TabClick::Settle(200);
    // Leaves page 0, so that the selection of 0 found later belongs to the new window and is not
    // carried over from the old one.
    ASSERT_TRUE(TabClick::Click(notebook, 4));

    app.CreateMainFrame(true);
    wxWindow* second = app.GetTopWindow();
    EXPECT_NE(second, first);
    EXPECT_EQ(theData, data);
    EXPECT_NE(theData->FindWord("kept"), -1);
    app.ProcessIdle(); // deletes the old window
    notebook = dynamic_cast<wxAuiNotebook*>(wxWindow::FindWindowByName("ID_AUINOTEBOOK1", second));
    ASSERT_NE(notebook, nullptr);
    EXPECT_EQ(notebook->GetSelection(), 0);
    // The added word lives only in memory; a save during the switch would have created these
    // files.
    EXPECT_FALSE(wxFileExists(home.DictFolder() + "default.tml"));
    EXPECT_FALSE(wxFileExists(home.AppFolder() + "settings"));

    // The course pointer is null as soon as Close returns, before the idle pass and OnExit.
    EXPECT_TRUE(second->Close());
    EXPECT_EQ(theData, nullptr);
    app.ProcessIdle();
    EXPECT_EQ(app.OnExit(), 0);
    log.CheckNoUnexpectedErrors();
}
