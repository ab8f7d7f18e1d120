#pragma once

#include <time.h>

#include <algorithm>
#include <chrono>
#include <functional>

// Clocks and best-of-several timing for the benchmarks.

// The wall time of repeat runs of work, in milliseconds.
inline double Milliseconds(const std::function<void()>& work, int repeat = 1)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeat; ++i)
        work();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count();
}

// The CPU time of this process: a busy machine changes it little.
inline double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

inline double WallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Started and stopped by a run around the part it measures.
struct Timer
{
    double (*clock)() = CpuSeconds;
    double start = 0;
    double seconds = 0;
    void Start() { start = clock(); }
    void Stop() { seconds = clock() - start; }
};

// The least time of several runs of run(timer), on the clock given.
template <class F> double BestSeconds(int runs, F run, double (*clock)() = CpuSeconds)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        Timer timer{clock};
        run(timer);
        best = std::min(best, timer.seconds);
    }
    return best;
}

// The least time of several runs of work(), timed whole.
template <class F> double BestOf(int runs, F work, double (*clock)() = CpuSeconds)
{
    return BestSeconds(
        runs,
        [&](Timer& timer) {
            timer.Start();
            work();
            timer.Stop();
        },
        clock);
}
