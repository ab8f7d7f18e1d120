#pragma once

// Has the C library's heap ask the kernel for huge pages where the kernel
// gives them only on request: the load of a big course fills hundreds of MB
// of record arrays, and a first start spent a quarter of its CPU in page
// faults (XMLittre: 2.9 s to the window, 2.0 s with huge pages, resident
// memory within a few per cent). glibc reads the switch only when a program
// starts, so the program starts itself once more with it set, before it has
// done anything; the switch is taken out of the environment again, so that
// the programs it starts run as usual. Does nothing where the heap is not
// glibc's, where the kernel gives huge pages always or never, or when the
// program cannot start itself.
void UseHugePageHeap(char** argv);
