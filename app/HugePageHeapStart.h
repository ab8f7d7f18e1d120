#pragma once

// Included once, in the file of a program's main: the program starts with
// the huge-page heap (UseHugePageHeap) before the libraries' initialisers.
// main then calls RestoreHeapTunables first.
#include "app/HugePageHeap.h"

// Before the test below: a C library header defines __GLIBC__.
#include <cstdlib>

#if defined(__GLIBC__) && defined(__linux__)
namespace {

// Before the libraries' initialisers: starting again costs only their loading.
void StartWithHugePageHeap(int, char** argv, char** environment)
{
    UseHugePageHeap(argv, environment);
}

__attribute__((section(".preinit_array"), used)) void (*const startWithHugePageHeap)(int, char**, char**) =
    &StartWithHugePageHeap;

} // namespace
#endif
