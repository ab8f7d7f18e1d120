#pragma once

#include <cstdint>

// A small fixed generator, so that the benches' data do not depend on rand().
struct BenchRandom
{
    uint32_t state;
    uint32_t Next()
    {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};
