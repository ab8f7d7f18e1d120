/*
 * Checks that BeginBusy runs waiting calls only once a frame is on screen, and that a mouse click
 * made before it reaches the button only after EndBusy.
 */
#include "app/WxUserInterface.h"
#include "tests/gui/ButtonWindow.h"
#include "tests/gui/SimulatedInput.h"

#include <gtest/gtest.h>

using namespace SimulatedInput;

TEST(BusyCursor, LetsEventsThroughOnceAWindowIsShownAndLeavesClicksForAfterIt)
{
    ButtonWindow window;
    wxFrame* const frame = window.frame;
    wxButton* const button = window.button;
    const int& clicks = window.clicks;
    WxUserInterface ui;

    // Not yet on screen, as the main window while it is built: nothing is let through.
    bool called = false;
    // CallAfter only queues the call, so the flag tells whether BeginBusy processed events.
    frame->CallAfter([&] { called = true; });
    ui.BeginBusy();
    EXPECT_FALSE(called);
    ui.EndBusy();
    EXPECT_TRUE(WaitUntil([&] { return called; }));

    ASSERT_TRUE(ShowWindow(frame));
    MoveTo(CentreOf(button));
    called = false;
    frame->CallAfter([&] { called = true; });
    wxUIActionSimulator simulator;
    // The click is already under way when BeginBusy starts.
    simulator.MouseClick();
    ui.BeginBusy();
    EXPECT_TRUE(called);
    EXPECT_EQ(clicks, 0);
    ui.EndBusy();
    EXPECT_TRUE(WaitUntil([&] { return clicks == 1; }));
}
