// Feeds arbitrary bytes to the course-file reader, once as the content of the
// archive's entry and once as the whole file. Whatever the entry held, the
// course read from it must survive saving: the file written reads to its end
// and gives the same records again. (Setting lines may differ: a key that the
// program does not know is written only while it differs from its first value.)
#include "data/CData.h"
#include "data/CourseFileReader.h"

#include <wx/init.h>
#include <wx/mstream.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <wx/zipstrm.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

std::string EntryOf(const wxString& path)
{
    wxFFileInputStream file(path, "rb");
    wxZipInputStream zip(file);
    std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry());
    std::string bytes;
    char block[65536];
    while (entry && zip.Read(block, sizeof block).LastRead() > 0)
        bytes.append(block, zip.LastRead());
    return bytes;
}

// The records after the setting lines: no setting line has the tag "F".
std::string Records(const std::string& entry)
{
    const size_t start = entry.find("\nF");
    return start == std::string::npos ? std::string() : entry.substr(start);
}

void CheckSavedCourse(CData& data)
{
    if (!data.SaveCourse())
        std::abort();
    const wxString path = data.GetDictFolder() + "default.tml";
    const std::string first = EntryOf(path);
    CData again;
    if (!CourseFileReader(again).ReadFile(path) || !again.SaveCourse() || Records(EntryOf(path)) != Records(first))
        std::abort();
}

} // namespace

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
        theData = &data;
        CourseFileReader(data).ReadEntry(reinterpret_cast<const char*>(bytes), size);
        CheckSavedCourse(data);
        theData = nullptr;
    }
    {
        CData data;
        wxMemoryInputStream archive(bytes, size);
        CourseFileReader(data).ReadArchive(archive);
    }
    return 0;
}
