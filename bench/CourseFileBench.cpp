// Times saving and loading a course of 100,000 words against what zlib alone
// needs to deflate and inflate the same data.txt, and an autosave and the
// close (the settings, the course and freeing it, as the main window's close
// does) against the gzip command compressing that text at level 6, and how
// long an autosave holds the window (its child writes meanwhile); compares
// the file with what that command makes of the text; reports the peak
// resident memory of a process that has only loaded the course, and that of
// an autosave and of the close in it, as multiples of the text.
//
// Run without arguments, or with the index file of a StarDict dictionary
// (such as /usr/share/stardict/dic/XMLittre.idx), whose import with the
// default options is then the course measured. It re-runs itself with
// "--load" for the load, so that the memory figure does not include building
// the course.
#include "bench/support/BenchApp.h"
#include "bench/support/BenchCourse.h"
#include "bench/support/ZipFloor.h"
#include "data/CData.h"
#include "data/ZipLineReader.h"
#include "data/engine/LineSplitter.h"
#include "dictionary/core/StarDictImport.h"
#include "tests/support/ProcessMemory.h"

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

constexpr int Runs = 3;

double TimeMilliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

double BestMilliseconds(const std::function<void()>& work)
{
    double best = 1e300;
    for (int i = 0; i < Runs; ++i)
        best = std::min(best, TimeMilliseconds(work));
    return best;
}

long PeakResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// The gzip command compressing the file at level 6, its output thrown away.
double GzipMilliseconds(const wxString& path)
{
    const std::string command = "gzip -6 -c '" + path.utf8_string() + "' > /dev/null";
    return BestMilliseconds([&] {
        if (std::system(command.c_str()) != 0)
            std::fprintf(stderr, "gzip failed\n");
    });
}

// What the gzip command at level 6 makes of the file, in bytes.
long long GzipBytes(const wxString& path)
{
    const std::string command = "gzip -6 -c '" + path.utf8_string() + "' | wc -c";
    FILE* pipe = popen(command.c_str(), "r");
    long long bytes = -1;
    if (!pipe || std::fscanf(pipe, "%lld", &bytes) != 1)
        std::fprintf(stderr, "gzip failed\n");
    if (pipe)
        pclose(pipe);
    return bytes;
}


// Each run loads into a new course object, as at start-up; building and
// destroying it are not timed.
// What loading costs before any record is built: opening the archive,
// inflating and cutting the lines.
double ReadLinesOnly(const wxString& path)
{
    struct Counter : LineSplitter::Handler
    {
        size_t lines = 0;
        void OnLine(unsigned char, const char*, size_t) override { ++lines; }
    };
    return BestMilliseconds([&] {
        Counter counter;
        LineSplitter splitter(counter);
        ZipLineReader::ReadFile(path, splitter);
    });
}

// After the timed loads: one more, then the peak resident memory of an
// autosave and of the close, each measured from the load's end.
int LoadOnly()
{
    double best = 1e300;
    int lastWord = -1;
    for (int i = 0; i < Runs; ++i) {
        auto data = std::make_unique<CData>();
        theData = data.get();
        best = std::min(best, TimeMilliseconds([&] { data->LoadCourse(); }));
        lastWord = data->FindWord(data->GetWordText(100000));
        theData = nullptr;
    }
    const long loaded = PeakResidentKilobytes();
    auto data = std::make_unique<CData>();
    theData = data.get();
    data->LoadCourse();
    ResetPeak();
    // The window waits only for the fork; the child writes the file.
    double pause = 1e300;
    double written = 1e300;
    for (int i = 0; i < Runs; ++i) {
        double paused = 0;
        written = std::min(written, TimeMilliseconds([&] {
            paused = TimeMilliseconds([&] { data->AutosaveCourse(); });
            data->WaitForAutosave();
        }));
        pause = std::min(pause, paused);
    }
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    const long autosave = std::max(PeakResidentKilobytes(), children.ru_maxrss);
    ResetPeak();
    data->SaveSettings(WindowPlacement());
    data->SaveCourse();
    data.reset();
    theData = nullptr;
    const long close = PeakResidentKilobytes();
    std::printf("%.1f %ld %ld %ld %d %.1f %.1f\n", best, loaded, autosave, close, lastWord, pause, written);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    if (argc > 1 && std::string(argv[1]) == "--load")
        return LoadOnly();

    // A home of its own, so that no course of the user's is touched.
    const wxString folder = StartBenchHome();
    if (folder.empty())
        return 1;

    double save;
    double close;
    wxString coursePath;
    {
        auto course = std::make_unique<CData>();
        CData& data = *course;
        theData = &data;
        if (argc > 1) {
            StarDictImport import{StarDictOptions()};
            if (!import.ImportFiles(wxString::FromUTF8(argv[1]))) {
                std::fprintf(stderr, "the dictionary could not be imported\n");
                return 1;
            }
        } else {
            GenerateBenchCourse(data);
        }
        save = BestMilliseconds([&] { data.SaveCourse(); });
        coursePath = data.GetDictFolder() + "default.tml";
        close = TimeMilliseconds([&] {
            data.SaveSettings(WindowPlacement());
            data.SaveCourse();
            course.reset();
            theData = nullptr;
        });
    }

    const std::string text = EntryBytes(coursePath);
    std::string compressed;
    const double deflateFloor = BestMilliseconds([&] { compressed = Deflate(text); });
    std::string again;
    const double inflateFloor = BestMilliseconds([&] { again = Inflate(compressed, text.size()); });
    if (again != text) {
        std::fprintf(stderr, "inflate floor does not give data.txt back\n");
        return 1;
    }

    const double readLines = ReadLinesOnly(coursePath);
    const wxString textPath = folder + "/data.txt";
    std::ofstream(textPath.utf8_string(), std::ios::binary).write(text.data(), std::streamsize(text.size()));
    const double gzipFloor = GzipMilliseconds(textPath);
    const long long gzipBytes = GzipBytes(textPath);
    const long long fileBytes = wxFileName::GetSize(coursePath).GetValue();

    // The load, in a fresh process.
    const std::string command = std::string("\"") + argv[0] + "\" --load";
    FILE* child = popen(command.c_str(), "r");
    double load = -1;
    long peak = -1;
    long autosavePeak = -1;
    long closePeak = -1;
    int lastWord = -1;
    double autosavePause = -1;
    double autosaveWritten = -1;
    if (!child || std::fscanf(child, "%lf %ld %ld %ld %d %lf %lf", &load, &peak, &autosavePeak, &closePeak, &lastWord,
                              &autosavePause, &autosaveWritten) != 7) {
        std::fprintf(stderr, "the load run failed\n");
        return 1;
    }
    pclose(child);

    const double textKilobytes = static_cast<double>(text.size()) / 1024;
    std::printf("data.txt:        %zu bytes, %zu compressed, file %lld bytes\n", text.size(), compressed.size(),
                fileBytes);
    std::printf("gzip -6 of it:   %lld bytes   file/gzip = %.3f (aim 1.15)\n", gzipBytes,
                static_cast<double>(fileBytes) / static_cast<double>(gzipBytes));
    std::printf("save:            %8.1f ms\n", save);
    std::printf("autosave:        %8.1f ms the window waits (aim 100), %.1f ms till the file is in place\n",
                autosavePause, autosaveWritten);
    std::printf("deflate floor:   %8.1f ms   save/deflate = %.2f\n", deflateFloor, save / deflateFloor);
    std::printf("close:           %8.1f ms   (once)\n", close);
    std::printf("gzip -6 floor:   %8.1f ms   close/gzip = %.2f, save/gzip = %.2f (aims 0.35)\n", gzipFloor,
                close / gzipFloor, save / gzipFloor);
    std::printf("load:            %8.1f ms\n", load);
    std::printf("inflate floor:   %8.1f ms   load/inflate = %.2f (aim 3)\n", inflateFloor, load / inflateFloor);
    std::printf("  of which reading the lines: %.1f ms = %.2f x inflate\n", readLines, readLines / inflateFloor);
    std::printf("peak resident after loading: %.1f MB (aim 100)\n", peak / 1024.0);
    std::printf("peak resident in an autosave (the window's or its child's): %.1f MB = %.2f x the text (aim 3), "
                "in the close: %.1f MB = %.2f x (aim 2.7)\n",
                autosavePeak / 1024.0, autosavePeak / textKilobytes, closePeak / 1024.0, closePeak / textKilobytes);
    std::printf("(best of %d runs each; word 100,000 found at id %d)\n", Runs, lastWord);

    EndBenchHome(folder);
    return 0;
}
