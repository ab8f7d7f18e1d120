#pragma once

#include "platform/DisplayLossWatch.h"

// Where there is no X display: no connection of Xlib's can be lost.
class NullDisplayLossWatch : public DisplayLossWatch
{
};
