// Times the CSV word import of a generated 100,000-line file, and of one
// 50 MB line of 5 million fields, against floors measured in the same run:
// the iconv command on the file, the C library's iconv decoding its bytes in
// one call, and the program's own decoder doing the same; prints the ratios
// and the import's peak memory. Times are CPU times, so that a busy machine
// changes the ratios little. The first import of the process is also timed,
// against the first one-call decode.
#include "bench/support/BenchTiming.h"
#include "bench/support/SelfProcess.h"
#include "data/CData.h"
#include "data/text/Utf8Text.h"
#include "dictionary/core/CsvFile.h"
#include "dictionary/core/CsvWordImport.h"
#include "dictionary/core/FileBytes.h"
#include "tests/support/ProcessMemory.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/strconv.h>

#include <iconv.h>
#include <unistd.h>
#include <sys/resource.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
            text += "word" + n + ";native " + n + ",second " + n + ",third " + n + ";group " + std::to_string(i % 500) + "\r\n";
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

std::string ReadAll(const wxString& path)
{
    std::string raw;
    ReadFileBytes(path, raw);
    return raw;
}

// The bytes decoded by the C library's iconv in one call, into a buffer
// that holds them all.
size_t IconvDecode(const wxString& path)
{
    std::string raw = ReadAll(path);
    iconv_t cd = iconv_open("WCHAR_T", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return 0;
    std::vector<wchar_t> out(raw.size() + 1);
    char* in = &raw[0];
    size_t inLeft = raw.size();
    char* to = reinterpret_cast<char*>(out.data());
    size_t toLeft = out.size() * sizeof(wchar_t);
    iconv(cd, &in, &inLeft, &to, &toLeft);
    iconv_close(cd);
    return out.size() - 1 - toLeft / sizeof(wchar_t);
}

// The CPU time of the iconv command on the file, its output thrown away.
double IconvCommandSeconds(const wxString& path)
{
    rusage before{};
    rusage after{};
    getrusage(RUSAGE_CHILDREN, &before);
    const std::string command = "iconv -f UTF-8 -t WCHAR_T '" + path.utf8_string() + "' > /dev/null";
    if (std::system(command.c_str()) != 0)
        return 0;
    getrusage(RUSAGE_CHILDREN, &after);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime) - seconds(before.ru_stime);
}

void WriteFile(const wxString& path, const std::string& bytes)
{
    wxFile file(path, wxFile::write);
    file.Write(bytes.data(), bytes.size());
}

struct Floors
{
    double command = 0; // the iconv command
    double iconv = 0;   // iconv in one call
    double decode = 0;  // the program's decoder in one call
};

Floors MeasureFloors(const wxString& path, int runs, size_t& characters)
{
    Floors floors;
    floors.command = 1e9;
    for (int i = 0; i < runs; ++i)
        floors.command = std::min(floors.command, IconvCommandSeconds(path));
    floors.iconv = BestOf(runs, [&] { IconvDecode(path); });
    floors.decode = BestOf(runs, [&] {
        const std::string raw = ReadAll(path);
        wxString text;
        DecodeUtf8(raw.data(), raw.size(), text);
        characters = text.length();
    });
    return floors;
}

// The best CPU time of importing the file into a course of its own; check
// reads each course afterwards, with the count of words the import gave.
template <class Check>
double ImportSeconds(int runs, const wxString& path, CsvCharset charset, const CsvChoices& choices, Check check)
{
    return BestSeconds(runs, [&](Timer& timer) {
        CData data;
        theData = &data;
        timer.Start();
        const int count = ImportCsvWords(path, charset, choices);
        timer.Stop();
        check(data, count);
        theData = nullptr;
    });
}

void PrintFloors(const Floors& floors)
{
    std::printf("  floor, the iconv command:     %8.1f ms\n", floors.command * 1000);
    std::printf("  floor, iconv in one call:     %8.1f ms\n", floors.iconv * 1000);
    std::printf("  floor, decoded in one call:   %8.1f ms\n", floors.decode * 1000);
}

void PrintRatios(const char* what, double seconds, const Floors& floors)
{
    std::printf("  %-30s %8.1f ms  (%.2fx the iconv command, %.2fx iconv in one call, %.2fx the one-call decode)\n",
                what, seconds * 1000, seconds / floors.command, seconds / floors.iconv, seconds / floors.decode);
}

void BenchLines(const wxString& path)
{
    const std::string bytes = GenerateCsv();
    WriteFile(path, bytes);
    CsvChoices choices;
    choices.fromRow = 1;
    // A learner's import is the first of its process: its records go to
    // memory the process has never used. The best of several runs reuses it.
    // The first one-call decode, which goes to fresh memory as well (its
    // buffer is given back when freed), is the floor of that first import.
    const double firstDecode = BestOf(1, [&] { IconvDecode(path); });
    const double first = ImportSeconds(1, path, CsvCharset::Utf8, choices, [](const CData&, int) {});
    size_t characters = 0;
    const Floors floors = MeasureFloors(path, kRuns, characters);

    size_t lines = 0;
    const double read = BestSeconds(kRuns, [&](Timer& timer) {
        CsvFile file;
        timer.Start();
        file.Read(path, CsvCharset::Utf8);
        lines = 0;
        while (file.NextLine())
            ++lines;
        timer.Stop();
    });

    int count = 0;
    bool lastFound = false;
    const double import = ImportSeconds(kRuns, path, CsvCharset::Utf8, choices, [&](const CData& data, int added) {
        count = added;
        lastFound = data.FindWord("word99998") != -1;
    });
    const double local = ImportSeconds(kRuns, path, CsvCharset::Local, choices, [](const CData&, int) {});

    std::printf("CSV file: %zu lines, %zu bytes (%zu characters); %d words inserted%s\n", lines, bytes.size(),
                characters, count, lastFound ? "" : " (last word missing!)");
    PrintFloors(floors);
    PrintRatios("read into lines:", read, floors);
    std::printf("  first import of the process:   %8.1f ms  (%.2fx the first iconv in one call, %.1f ms; %.2fx the "
                "iconv command)\n",
                first * 1000, first / firstDecode, firstDecode * 1000, first / floors.command);
    PrintRatios("import, best of runs:", import, floors);
    PrintRatios("import, locale's set:", local, floors);
}

void BenchLongLine(const wxString& path)
{
    const size_t lineBytes = WriteLongLine(path);

    // The import first, so that the peak memory it leaves is its own.
    int count = 0;
    std::string course;
    const double before = PeakMiB();
    const double import = ImportSeconds(3, path, CsvCharset::Utf8, CsvChoices(), [&](const CData& data, int added) {
        count = added;
        const int id = data.FindWord("wört");
        course = id == -1 || data.CountNatives(id) != 1 ? "wrong" : "right";
    });
    const double after = PeakMiB();
    const double local = ImportSeconds(3, path, CsvCharset::Local, CsvChoices(), [](const CData&, int) {});

    size_t characters = 0;
    const Floors floors = MeasureFloors(path, 3, characters);
    std::printf("one line of %zu fields: %zu bytes; %d word inserted, course %s\n", kLongFields, lineBytes, count,
                course.c_str());
    PrintFloors(floors);
    PrintRatios("import:", import, floors);
    PrintRatios("import, locale's set:", local, floors);
    std::printf("  peak memory %.0f MB before the import, %.0f MB after: %.2fx the line's %.0f MB\n", before, after,
                (after - before) / (lineBytes / 1048576.0), lineBytes / 1048576.0);
}

// Runs the case again in a process of its own, so that the heap one case
// leaves (the long line's raises the C library's thresholds) does not
// change the other's times.
bool RunCase(const char* name)
{
    char* const arguments[] = {const_cast<char*>("CsvImportBench"), const_cast<char*>(name), nullptr};
    return RunSelf(arguments);
}

} // namespace

// With the argument "lines" or "long" only that case runs; with none, each
// runs in a process of its own.
int main(int argc, char** argv)
{
    const std::string only = argc > 1 ? argv[1] : "";
    if (only.empty())
        return RunCase("long") && RunCase("lines") ? 0 : 1;
    // The locale's character set, as the program reads "Local" files.
    std::setlocale(LC_ALL, "");
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;

    const wxString path = wxFileName::CreateTempFileName("csvbench");
    if (only == "long")
        BenchLongLine(path);
    else
        BenchLines(path);
    wxRemoveFile(path);
    return 0;
}
