#include "platform/SessionEndWatch.h"

SessionEndWatch::SessionEndWatch(std::function<void()> endSession, std::function<void()> displayLost)
    : m_displayLoss(DisplayLossWatch::Start(std::move(displayLost))), m_signals(std::move(endSession))
{
}
