#include "tests/gui/GtkMessageCheck.h"
#include "tests/gui/UnexpectedDialogHook.h"
#include "tests/support/TestLog.h"

#include <wx/app.h>
#include <wx/init.h>

#include <gtest/gtest.h>

// The application object is the program's own; its OnInit is run by the tests
// that need it, never by this main.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    InstallGtkMessageCheck();
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv))
        return 1;
    InstallTestAssertHandler();
    UnexpectedDialogHook dialogHook;
    dialogHook.Register();
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
