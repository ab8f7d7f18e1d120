/*
 * Hides DISPLAY from the platform code and checks that the screen size still agrees with the
 * toolkit's, while a capture and a key registration report failure through their return values.
 */
#include "platform/GlobalHotKey.h"
#include "platform/ScreenCapture.h"

#include <wx/event.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The environment names no X display, as on a Wayland session without
// XWayland; the toolkit keeps the connection it already has.
class WithoutXDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Copied before unsetenv, since a getenv pointer need not survive a change of the
        // environment.
        const char* display = std::getenv("DISPLAY");
        hadDisplay = display != nullptr;
        if (display)
            oldDisplay = display;
        unsetenv("DISPLAY");
    }
    void TearDown() override
    {
        if (hadDisplay)
            setenv("DISPLAY", oldDisplay.c_str(), 1);
    }

    // Tells an unset variable from an empty one, so that TearDown restores just what was there.
    bool hadDisplay = false;
    std::string oldDisplay;
};

} // namespace

TEST_F(WithoutXDisplay, NoKeyIsGrabbedAndNoScreenIsRead)
{
    EXPECT_EQ(ScreenCapture::ScreenSize(), wxGetDisplaySize());
    wxImage image;
    EXPECT_FALSE(ScreenCapture::Capture(wxRect(0, 0, 16, 16), image));
    EXPECT_FALSE(image.IsOk());

    wxEvtHandler window;
    GlobalHotKey key;
    EXPECT_FALSE(key.Register(&window, 1, wxMOD_CONTROL | wxMOD_SHIFT, 0x7B));
    EXPECT_FALSE(key.IsRegistered());
    // Releasing a key that was never taken must pass quietly.
    key.Unregister();
}
