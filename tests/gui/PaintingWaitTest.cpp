/*
 * Checks that a wait of a given length repaints windows yet holds mouse input back until it is
 * over, and that a hook can stand in for it so that no time passes.
 */
#include "games/PaintingWait.h"
#include "tests/gui/SimulatedInput.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

#include <chrono>

using namespace SimulatedInput;

TEST(PaintingWait, RepaintsDuringTheWaitAndLeavesClicksForAfterIt)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "test", wxPoint(0, 0), wxSize(300, 200));
    auto* panel = new wxPanel(frame, wxID_ANY);
    auto* button = new wxButton(frame, wxID_ANY, "button");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(panel, wxSizerFlags(1).Expand());
    sizer->Add(button);
    frame->SetSizer(sizer);
    int paints = 0;
    int clicks = 0;
    panel->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
        wxPaintDC dc(panel);
        ++paints;
    });
    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++clicks; });
    ASSERT_TRUE(ShowWindow(frame));
    MoveTo(CentreOf(button));

    // Counted after the window is up, so its first paints don't pass for one made during the wait.
    const int paintsBefore = paints;
    panel->Refresh();
    wxUIActionSimulator simulator;
    // No events are processed between this click and the wait, so the click is still pending when
    // the wait begins.
    simulator.MouseClick();
    const auto start = std::chrono::steady_clock::now();
    PaintingWait(400);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(400));
    EXPECT_GT(paints, paintsBefore);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(WaitUntil([&] { return clicks == 1; }));

    frame->Destroy();
    // Destroy only queues a top-level window for deletion; idle processing carries it out while
    // the counters its handlers refer to still exist.
    wxTheApp->ProcessIdle();
}

TEST(PaintingWait, AHookTakesThePlaceOfTheWait)
{
    std::vector<int> waits;
    auto previous = ReplacePaintingWait([&](int milliseconds) { waits.push_back(milliseconds); });
    const auto start = std::chrono::steady_clock::now();
    PaintingWait(5000);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    EXPECT_EQ(waits, std::vector<int>{5000});
    // The hook holds a reference to the local vector, so it must be gone before the test returns.
    ReplacePaintingWait(previous);
}
