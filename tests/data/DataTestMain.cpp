#include "tests/support/TestLog.h"

#include <wx/init.h>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    InstallTestAssertHandler();
    return RUN_ALL_TESTS();
}
