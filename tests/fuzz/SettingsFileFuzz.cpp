// Feeds arbitrary bytes to the settings-file reader as the archive's entry:
// it must not crash, and reading the same bytes again must give the same
// settings.
#include "data/CourseSettings.h"
#include "data/SettingsFileReader.h"

#include "tests/fuzz/FuzzSetup.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const char* text = reinterpret_cast<const char*>(bytes);
    CourseSettings first;
    first.DefineSettings();
    SettingsFileReader(first).ReadEntry(text, size);
    CourseSettings second;
    second.DefineSettings();
    SettingsFileReader(second).ReadEntry(text, size);
    if (first.GetSettings().size() != second.GetSettings().size())
        std::abort();
    for (const auto& [key, entry] : first.GetSettings()) {
        const auto found = second.GetSettings().find(key);
        if (found == second.GetSettings().end() || found->second.value != entry.value)
            std::abort();
    }
    return 0;
}
