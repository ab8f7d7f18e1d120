#pragma once

#include <cstdint>

// Where the program reads the time of its clocks: a steady clock in the
// program, a source that tests advance by hand.
class TimeSource
{
public:
    virtual ~TimeSource() = default;
    // Milliseconds since an arbitrary fixed point; never goes backwards.
    virtual int64_t NowMilliseconds() = 0;
};

// The source in force; the steady clock until another is installed.
TimeSource& CurrentTimeSource();
// Installs source (not owned); null restores the steady clock.
void SetTimeSource(TimeSource* source);
