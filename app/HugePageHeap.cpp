#include "app/HugePageHeap.h"

// Before the test below: a C library header defines __GLIBC__.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__) && defined(__linux__)

#include <fcntl.h>
#include <unistd.h>

namespace {

// UseHugePageHeap runs before the libraries' initialisers, and before the C
// library's getenv sees the environment: it reads the environment it is given
// and uses nothing but the C library.

const char* const Tunables = "GLIBC_TUNABLES";
// Set across the second start: "-" when there were no tunables before,
// else "=" and the tunables as they were.
const char* const TunablesBefore = "TARMELO_TUNABLES_BEFORE";

// Whether entry is "name=...".
bool IsEntryOf(const char* entry, const char* name)
{
    const size_t length = std::strlen(name);
    return std::strncmp(entry, name, length) == 0 && entry[length] == '=';
}

// The value of name in the environment, nullptr when it is not there.
const char* Find(char** environment, const char* name)
{
    for (char** entry = environment; entry != nullptr && *entry != nullptr; ++entry) {
        if (IsEntryOf(*entry, name))
            return *entry + std::strlen(name) + 1;
    }
    return nullptr;
}

bool KernelGivesHugePagesOnRequest()
{
    const int file = open("/sys/kernel/mm/transparent_hugepage/enabled", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    char mode[128] = {};
    const ssize_t length = read(file, mode, sizeof mode - 1);
    close(file);
    return length > 0 && std::strstr(mode, "[madvise]") != nullptr;
}

// The three texts one after the other, in a new block; nullptr when none is left.
char* Joined(const char* a, const char* b, const char* c)
{
    const size_t size = std::strlen(a) + std::strlen(b) + std::strlen(c) + 1;
    char* joined = static_cast<char*>(std::malloc(size));
    if (joined != nullptr)
        std::snprintf(joined, size, "%s%s%s", a, b, c);
    return joined;
}

} // namespace

void UseHugePageHeap(char** argv, char** environment)
{
    if (argv == nullptr || environment == nullptr || Find(environment, TunablesBefore) != nullptr)
        return;
    const char* tunables = Find(environment, Tunables);
    if ((tunables != nullptr && std::strstr(tunables, "glibc.malloc.hugetlb") != nullptr) ||
        !KernelGivesHugePagesOnRequest())
        return;
    const bool added = tunables != nullptr && tunables[0] != '\0';
    char* wanted = Joined("GLIBC_TUNABLES=", added ? tunables : "", added ? ":glibc.malloc.hugetlb=1" : "glibc.malloc.hugetlb=1");
    char* before = Joined("TARMELO_TUNABLES_BEFORE=", tunables != nullptr ? "=" : "-", tunables != nullptr ? tunables : "");
    size_t count = 0;
    while (environment[count] != nullptr)
        ++count;
    char** started = static_cast<char**>(std::malloc((count + 3) * sizeof(char*)));
    if (started != nullptr && wanted != nullptr && before != nullptr) {
        size_t at = 0;
        for (size_t i = 0; i < count; ++i) {
            if (!IsEntryOf(environment[i], Tunables))
                started[at++] = environment[i];
        }
        started[at++] = wanted;
        started[at++] = before;
        started[at] = nullptr;
        execve("/proc/self/exe", argv, started);
    }
    // Not started again: go on as the environment was.
    std::free(started);
    std::free(wanted);
    std::free(before);
}

void RestoreHeapTunables()
{
    const char* before = std::getenv(TunablesBefore);
    if (before == nullptr)
        return;
    if (before[0] == '=')
        setenv(Tunables, before + 1, 1);
    else
        unsetenv(Tunables);
    unsetenv(TunablesBefore);
}

#else

void UseHugePageHeap(char** argv, char** environment)
{
    (void)argv;
    (void)environment;
}

void RestoreHeapTunables() {}

#endif
