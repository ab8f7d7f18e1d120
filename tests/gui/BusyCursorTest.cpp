#include "app/WxUserInterface.h"
#include "tests/gui/SimulatedInput.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

using namespace SimulatedInput;

TEST(BusyCursor, LetsEventsThroughOnceAWindowIsShownAndLeavesClicksForAfterIt)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "test", wxPoint(0, 0), wxSize(300, 200));
    auto* button = new wxButton(frame, wxID_ANY, "button");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(button);
    frame->SetSizer(sizer);
    int clicks = 0;
    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++clicks; });
    WxUserInterface ui;

    // Not yet on screen, as the main window while it is built: nothing is let through.
    bool called = false;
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
    simulator.MouseClick();
    ui.BeginBusy();
    EXPECT_TRUE(called);
    EXPECT_EQ(clicks, 0);
    ui.EndBusy();
    EXPECT_TRUE(WaitUntil([&] { return clicks == 1; }));

    frame->Destroy();
    wxTheApp->ProcessIdle();
}
