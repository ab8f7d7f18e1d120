// Feeds arbitrary bytes to the course-file reader, once as the content of the
// archive's entry and once as the whole file.
#include "data/CData.h"
#include "data/CourseFileReader.h"

#include <wx/init.h>
#include <wx/mstream.h>
#include <wx/utils.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer initializer;
    // Building the course object makes the application folder: keep it out
    // of the real home.
    char pattern[] = "/tmp/tarmelo-fuzz-XXXXXX";
    if (const char* home = mkdtemp(pattern))
        wxSetEnv("HOME", home);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    {
        CData data;
        CourseFileReader(data).ReadEntry(reinterpret_cast<const char*>(bytes), size);
    }
    {
        CData data;
        wxMemoryInputStream archive(bytes, size);
        CourseFileReader(data).ReadArchive(archive);
    }
    return 0;
}
