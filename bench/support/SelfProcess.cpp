/*
 * Starts the running executable again with this process's environment; death by a signal counts as
 * failure.
 */
#include "bench/support/SelfProcess.h"

#include <cstdio>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

bool RunSelf(char* const arguments[])
{
    // Buffered text would otherwise appear after the child's.
    std::fflush(stdout);
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ) != 0)
        return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
