#pragma once

#include <fstream>
#include <string>

// This process's memory as the kernel reports it, for bounds in tests and
// figures in benchmarks.

// A line of /proc/self/status such as "VmHWM:" or "VmRSS:", in MiB.
inline double StatusMiB(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == key) {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
        std::getline(status, word);
    }
    return 0;
}

// Peak resident memory since the last ResetPeak.
inline double PeakMiB()
{
    return StatusMiB("VmHWM:");
}

inline double ResidentMiB()
{
    return StatusMiB("VmRSS:");
}

inline void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}
