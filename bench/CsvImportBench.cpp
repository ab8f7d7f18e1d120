// Times the CSV word import of a generated 100,000-line file, and of one
// 50 MB line of 5 million fields, against the floors of the same run: the
// file's bytes decoded in one call of the toolkit, and the C library's iconv
// decoding them; prints the ratios and the import's peak memory.
#include "data/CData.h"
#include "dictionary/core/CsvFile.h"
#include "dictionary/core/CsvWordImport.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/strconv.h>

#include <iconv.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

const int kLines = 100000;
const size_t kLongFields = 5000000;
const int kRuns = 7;

// Lines as a learner's file might have them: quoted and plain fields, two or
// three translations, non-ASCII text, 500 groups.
std::string GenerateCsv()
{
    std::string text;
    text.reserve(kLines * 48);
    text += "Foreign;Native;Group\r\n";
    for (int i = 1; i < kLines; ++i) {
        const std::string n = std::to_string(i);
        if (i % 3 == 0)
            text += "\"wört " + n + "\";\"Übersetzung " + n + ", zweite " + n + "\";Gruppe " + std::to_string(i % 500) + "\r\n";
        else
            text += "word" + n + ";native " + n + ",second " + n + ";third " + n + ";group " + std::to_string(i % 500) + "\r\n";
    }
    return text;
}

// One word with its translation and group, then millions of fields, written
// in blocks so that making the file leaves no mark on the peak memory.
size_t WriteLongLine(const wxString& path)
{
    wxFile file(path, wxFile::write);
    std::string block = "wört;Wort;Gruppe";
    size_t written = 0;
    for (size_t i = 3; i < kLongFields; ++i) {
        block += ";f";
        block += std::to_string(i);
        if (block.size() >= 65536) {
            file.Write(block.data(), block.size());
            written += block.size();
            block.clear();
        }
    }
    block += "\n";
    file.Write(block.data(), block.size());
    return written + block.size();
}

struct Timer
{
    std::chrono::steady_clock::time_point start;
    double seconds = 0;
    void Start() { start = std::chrono::steady_clock::now(); }
    void Stop() { seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }
};

// The best of several runs of run(timer), which calls timer.Start() and
// timer.Stop() around the part to measure.
template <class F> double BestSeconds(int runs, F run)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        Timer timer;
        run(timer);
        best = std::min(best, timer.seconds);
    }
    return best;
}

std::string ReadAll(const wxString& path)
{
    wxFile file(path);
    std::string raw(static_cast<size_t>(file.Length()), '\0');
    file.Read(&raw[0], raw.size());
    return raw;
}

// What the iconv program does with the file: the bytes read, then decoded
// into the wide characters of the C library in blocks.
size_t IconvDecode(const wxString& path)
{
    std::string raw = ReadAll(path);
    iconv_t cd = iconv_open("WCHAR_T", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return 0;
    std::vector<char> out(1 << 20);
    char* in = &raw[0];
    size_t inLeft = raw.size();
    size_t produced = 0;
    while (inLeft > 0) {
        char* to = out.data();
        size_t toLeft = out.size();
        const size_t done = iconv(cd, &in, &inLeft, &to, &toLeft);
        produced += out.size() - toLeft;
        if (done == static_cast<size_t>(-1) && errno != E2BIG)
            break;
    }
    iconv_close(cd);
    return produced / sizeof(wchar_t);
}

// The peak resident memory of the process so far, in MB.
double PeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, 6, "VmHWM:") == 0)
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

void WriteFile(const wxString& path, const std::string& bytes)
{
    wxFile file(path, wxFile::write);
    file.Write(bytes.data(), bytes.size());
}

struct Floors
{
    double decode = 0; // one call of the toolkit
    double iconv = 0;
};

Floors MeasureFloors(const wxString& path, int runs, size_t& characters)
{
    Floors floors;
    floors.decode = BestSeconds(runs, [&](Timer& timer) {
        timer.Start();
        const std::string raw = ReadAll(path);
        const wxString text(raw.data(), wxConvUTF8, raw.size());
        timer.Stop();
        characters = text.length();
    });
    floors.iconv = BestSeconds(runs, [&](Timer& timer) {
        timer.Start();
        IconvDecode(path);
        timer.Stop();
    });
    return floors;
}

void BenchLines(const wxString& path)
{
    const std::string bytes = GenerateCsv();
    WriteFile(path, bytes);
    size_t characters = 0;
    const Floors floors = MeasureFloors(path, kRuns, characters);

    size_t lines = 0;
    const double read = BestSeconds(kRuns, [&](Timer& timer) {
        CsvFile file;
        timer.Start();
        file.Read(path, wxConvUTF8);
        lines = 0;
        while (file.NextLine())
            ++lines;
        timer.Stop();
    });

    int count = 0;
    bool lastFound = false;
    const double import = BestSeconds(kRuns, [&](Timer& timer) {
        CData data;
        theData = &data;
        CsvChoices choices;
        choices.fromRow = 1;
        timer.Start();
        count = ImportCsvWords(path, wxConvUTF8, choices);
        timer.Stop();
        lastFound = data.FindWord("word99998") != -1;
        theData = nullptr;
    });

    std::printf("CSV file: %zu lines, %zu bytes (%zu characters); %d words inserted%s\n", lines, bytes.size(),
                characters, count, lastFound ? "" : " (last word missing!)");
    std::printf("  floor, decoded in one call:   %8.1f ms\n", floors.decode * 1000);
    std::printf("  floor, iconv:                 %8.1f ms\n", floors.iconv * 1000);
    std::printf("  read into lines:              %8.1f ms  (%.2fx the one-call decode)\n", read * 1000,
                read / floors.decode);
    std::printf("  import:                       %8.1f ms  (%.2fx the one-call decode, %.2fx iconv)\n",
                import * 1000, import / floors.decode, import / floors.iconv);
}

void BenchLongLine(const wxString& path)
{
    const size_t lineBytes = WriteLongLine(path);

    // The import first, so that the peak memory it leaves is its own.
    int count = 0;
    std::string course;
    const double before = PeakMegabytes();
    const double import = BestSeconds(3, [&](Timer& timer) {
        CData data;
        theData = &data;
        timer.Start();
        count = ImportCsvWords(path, wxConvUTF8, CsvChoices());
        timer.Stop();
        const int id = data.FindWord(wxString::FromUTF8("wört"));
        course = id == -1 || data.CountNatives(id) != 1 ? "wrong" : "right";
        theData = nullptr;
    });
    const double after = PeakMegabytes();

    size_t characters = 0;
    const Floors floors = MeasureFloors(path, 3, characters);
    std::printf("one line of %zu fields: %zu bytes; %d word inserted, course %s\n", kLongFields, lineBytes, count,
                course.c_str());
    std::printf("  floor, decoded in one call:   %8.1f ms\n", floors.decode * 1000);
    std::printf("  floor, iconv:                 %8.1f ms\n", floors.iconv * 1000);
    std::printf("  import:                       %8.1f ms  (%.2fx iconv, %.2fx the one-call decode)\n",
                import * 1000, import / floors.iconv, import / floors.decode);
    std::printf("  peak memory %.0f MB before the import, %.0f MB after: %.2fx the line's %.0f MB\n", before, after,
                (after - before) / (lineBytes / 1048576.0), lineBytes / 1048576.0);
}

} // namespace

// With the argument "lines" or "long" only that case runs; the long line's
// memory is its import's alone only when it runs first ("long").
int main(int argc, char** argv)
{
    const std::string only = argc > 1 ? argv[1] : "";
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;

    const wxString path = wxFileName::CreateTempFileName("csvbench");
    if (only != "lines")
        BenchLongLine(path);
    if (only != "long")
        BenchLines(path);
    wxRemoveFile(path);
    return 0;
}
