/*
 * Checks a delayed step that runs once, first against the real clock with a live window, then
 * through a hook that only records each delay and step. In the hooked test nothing has to wait,
 * because the test calls the held steps itself.
 */
#include "games/TimedStep.h"
#include "tests/gui/ButtonWindow.h"
#include "tests/gui/SimulatedInput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

using namespace SimulatedInput;

TEST(TimedStep, RunsOnceItsTimeIsOverWhileTheWindowTakesClicks)
{
    ButtonWindow window;
    wxFrame* const frame = window.frame;
    wxButton* const button = window.button;
    const int& clicks = window.clicks;
    ASSERT_TRUE(ShowWindow(frame));

    TimedStep wait;
    std::vector<int> steps;
    const auto start = std::chrono::steady_clock::now();
    wait.Start(400, [&] { steps.push_back(1); });
    EXPECT_TRUE(wait.IsWaiting());
    EXPECT_TRUE(steps.empty()) << "not before the loop runs";
    Click(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(WaitUntil([&] { return !steps.empty(); }));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
    EXPECT_FALSE(wait.IsWaiting());

    // A new step takes the place of the one waiting; a stopped one never runs.
    wait.Start(100, [&] { steps.push_back(2); });
    wait.Start(100, [&] { steps.push_back(3); });
    EXPECT_TRUE(WaitUntil([&] { return steps.size() == 2; }));
    wait.Start(50, [&] { steps.push_back(4); });
    wait.Stop();
    EXPECT_FALSE(wait.IsWaiting());
    // Waits well past the 50 ms of step 4, so a step that survived Stop() would show up in the
    // comparison.
    Settle(300);
    EXPECT_EQ(steps, (std::vector<int>{1, 3}));
}

TEST(TimedStep, AHookDecidesWhenTheStepRuns)
{
    std::vector<int> waits;
    std::vector<std::function<void()>> held;
    auto previous = TimedStep::ReplaceWait([&](int milliseconds, std::function<void()> step) {
        waits.push_back(milliseconds);
        held.push_back(step);
    });
    TimedStep wait;
    int runs = 0;
    wait.Start(5000, [&] { ++runs; });
    // Adds 10, not 1, so the total tells the steps apart: 11 would mean both ran, 20 this one
    // twice.
    wait.Start(3000, [&] { runs += 10; });
    EXPECT_EQ(waits, (std::vector<int>{5000, 3000}));
    ASSERT_EQ(held.size(), 2u);
    held[0](); // replaced: nothing
    EXPECT_EQ(runs, 0);
    held[1]();
    held[1](); // once only
    EXPECT_EQ(runs, 10);
    EXPECT_FALSE(wait.IsWaiting());
    // The hook captures waits and held by reference, so it must not outlive this test.
    TimedStep::ReplaceWait(previous);
}
