#pragma once

#include "platform/DisplayLossWatch.h"
#include "platform/SignalWatch.h"

#include <functional>
#include <memory>

// The end of a session as this platform tells it: a signal (logout,
// shutdown, a closed terminal, Ctrl+C) or the loss of the display. One lives
// at a time.
class SessionEndWatch
{
public:
    // endSession runs on the event loop for each signal; displayLost runs
    // when the display has gone, with no display to show anything on, just
    // before the program ends. While savesUnderWay is above 0 a second
    // Ctrl+C waits (SignalWatch).
    SessionEndWatch(std::function<void()> endSession, std::function<void()> displayLost,
                    const std::atomic<int>* savesUnderWay = nullptr);
    SessionEndWatch(const SessionEndWatch&) = delete;
    SessionEndWatch& operator=(const SessionEndWatch&) = delete;

private:
    std::unique_ptr<DisplayLossWatch> m_displayLoss;
    SignalWatch m_signals;
};
