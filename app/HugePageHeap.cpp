#include "app/HugePageHeap.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#if defined(__GLIBC__) && defined(__linux__)
#include <unistd.h>
#endif

namespace {

const char* const Tunables = "GLIBC_TUNABLES";
const char* const HeapSwitch = "glibc.malloc.hugetlb=1";
// Set across the second start: "-" when there were no tunables before,
// else "=" and the tunables as they were.
const char* const TunablesBefore = "TARMELO_TUNABLES_BEFORE";

bool KernelGivesHugePagesOnRequest()
{
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    return std::getline(mode, line) && line.find("[madvise]") != std::string::npos;
}

} // namespace

void UseHugePageHeap(char** argv)
{
#if defined(__GLIBC__) && defined(__linux__)
    if (const char* before = std::getenv(TunablesBefore)) {
        // The second start: the heap has read its switch.
        if (before[0] == '=')
            setenv(Tunables, before + 1, 1);
        else
            unsetenv(Tunables);
        unsetenv(TunablesBefore);
        return;
    }
    const char* tunables = std::getenv(Tunables);
    if ((tunables != nullptr && std::strstr(tunables, "glibc.malloc.hugetlb") != nullptr) ||
        !KernelGivesHugePagesOnRequest())
        return;
    const std::string before = tunables == nullptr ? std::string("-") : std::string("=") + tunables;
    const std::string wanted =
        tunables == nullptr || tunables[0] == '\0' ? std::string(HeapSwitch) : std::string(tunables) + ":" + HeapSwitch;
    if (setenv(TunablesBefore, before.c_str(), 1) != 0 || setenv(Tunables, wanted.c_str(), 1) != 0)
        return;
    execv("/proc/self/exe", argv);
    // Not started again: go on as the environment was.
    if (tunables == nullptr)
        unsetenv(Tunables);
    else
        setenv(Tunables, before.c_str() + 1, 1);
    unsetenv(TunablesBefore);
#else
    (void)argv;
#endif
}
