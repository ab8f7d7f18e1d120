#pragma once

// Has the C library's heap ask the kernel for huge pages where the kernel
// gives them only on request: the load of a big course fills hundreds of MB
// of record arrays, and a first start spent a quarter of its CPU in page
// faults (XMLittre: 2.9 s to the window, 2.0 s with huge pages, resident
// memory within a few per cent). glibc reads the switch only when a program
// starts, so the program starts itself once more with it set, before the
// libraries' initialisers have run (from the executable's pre-initialisers,
// which get the environment as an argument). Does nothing where the heap is
// not glibc's, where the kernel gives huge pages always or never, or when the
// program cannot start itself.
void UseHugePageHeap(char** argv, char** environment);

// Takes the switch out of the environment again, so that the programs this
// one starts run as usual. Called first in main.
void RestoreHeapTunables();
