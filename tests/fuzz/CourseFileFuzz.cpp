// Feeds arbitrary bytes to the course-file reader, once as the content of the
// archive's entry and once as the whole file. Whatever the entry held, the
// course read from it must survive writing: the lines written read to their
// end and give the same records again. (Setting lines may differ: a key that
// the program does not know is written only while it differs from its first
// value.) Everything stays in memory, so that thousands of inputs a second
// are tried.
#include "data/CData.h"
#include "data/CourseFileReader.h"
#include "data/engine/LineWriter.h"
#include "tests/fuzz/FuzzSetup.h"

#include <wx/mstream.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string Written(const CData& data)
{
    wxMemoryOutputStream out;
    LineWriter lines(out);
    data.WriteCourseLines(lines);
    if (!lines.Finish())
        std::abort();
    std::string bytes(out.GetSize(), '\0');
    if (!bytes.empty())
        out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

// The records after the setting lines: no setting line has the tag "F".
std::string Records(const std::string& entry)
{
    const size_t start = entry.find("\nF");
    return start == std::string::npos ? std::string() : entry.substr(start);
}

void CheckWrittenCourse(const CData& data)
{
    const std::string first = Written(data);
    CData again;
    if (!CourseFileReader(again.FileTarget()).ReadEntry(first.data(), first.size()) || Records(Written(again)) != Records(first))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    {
        CData data;
        theData = &data;
        CourseFileReader(data.FileTarget()).ReadEntry(reinterpret_cast<const char*>(bytes), size);
        CheckWrittenCourse(data);
        theData = nullptr;
    }
    {
        CData data;
        wxMemoryInputStream archive(bytes, size);
        CourseFileReader(data.FileTarget()).ReadArchive(archive);
    }
    return 0;
}
