/*
 * Gives displayLost to the display's watch, and endSession with the save counter to m_signals.
 */
#include "platform/SessionEndWatch.h"

SessionEndWatch::SessionEndWatch(std::function<void()> endSession, std::function<void()> displayLost,
                                 const std::atomic<int>* savesUnderWay)
    : m_displayLoss(DisplayLossWatch::Start(std::move(displayLost))), m_signals(std::move(endSession), savesUnderWay)
{
}
