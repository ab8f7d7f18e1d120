/*
 * Hands out the time through one replaceable pointer, which starts at a steady clock defined here
 * and is never null, so callers need no check.
 */
#include "data/TimeSource.h"

#include <chrono>

namespace {

class SteadyTimeSource : public TimeSource
{
public:
    int64_t NowMilliseconds() override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

SteadyTimeSource g_steady;
TimeSource* g_source = &g_steady;

} // namespace

TimeSource& CurrentTimeSource()
{
    return *g_source;
}

void SetTimeSource(TimeSource* source)
{
    g_source = source ? source : &g_steady;
}
