#include "tests/gui/ModalRun.h"
#include "tests/gui/UnexpectedDialogHook.h"

#include <wx/msgdlg.h>

#include <gtest/gtest-spi.h>

TEST(UnexpectedDialogHook, AnUnansweredDialogFailsAtOnce)
{
    int result = 0;
    EXPECT_NONFATAL_FAILURE(result = wxMessageBox("Nobody answers this", "Stray"), "unexpected modal dialog \"Stray\"");
    EXPECT_EQ(result, wxCANCEL);

    // A dialog that the test runs for real goes through.
    wxDialog dialog(nullptr, wxID_ANY, "Expected");
    EXPECT_EQ(RunModal(dialog, [&dialog] { dialog.EndModal(wxID_OK); }), wxID_OK);
}
