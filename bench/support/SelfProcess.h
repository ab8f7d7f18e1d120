#pragma once

// Runs this bench again as a process of its own with the given arguments
// (the program name first, null last) and waits for it: a case measured
// there finds a heap no other case has grown. True when it ended with 0.
bool RunSelf(char* const arguments[]);
