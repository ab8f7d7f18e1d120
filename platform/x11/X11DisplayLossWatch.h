#pragma once

#include "platform/DisplayLossWatch.h"

// Xlib's handler for a lost connection, for every connection of the program,
// the toolkit's included.
class X11DisplayLossWatch : public DisplayLossWatch
{
public:
    explicit X11DisplayLossWatch(std::function<void()> lost);
    ~X11DisplayLossWatch() override;
    X11DisplayLossWatch(const X11DisplayLossWatch&) = delete;
    X11DisplayLossWatch& operator=(const X11DisplayLossWatch&) = delete;

private:
    std::function<void()> m_lost;
};
