#include "tests/support/TestLog.h"

#include <wx/init.h>

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // The program runs under the user's locale (its language manager sets it);
    // without this the C library would treat every non-ASCII letter as caseless.
    std::setlocale(LC_ALL, "");
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    InstallTestAssertHandler();
    return RUN_ALL_TESTS();
}
