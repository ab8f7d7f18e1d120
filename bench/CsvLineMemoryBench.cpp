// The peak memory of a CSV file of one long line (100 MB unless a size in MB
// is given), as the learner meets it: the import dialog's preview, then the
// import of the words. Each runs in a process of its own, so that its peak is
// its own; the figure is what the peak grew by, against the file's size,
// with the bound the import keeps: at most twice the file, and under 700 MB
// in all. Run it under a display (xvfb-run -a) for the preview's figures.
#include "bench/support/BenchApp.h"
#include "bench/support/SelfProcess.h"
#include "data/CData.h"
#include "dictionary/DlgImportCSV.h"
#include "dictionary/core/CsvWordImport.h"
#include "tests/support/ProcessMemory.h"

#include <wx/app.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace {

const double kBoundRatio = 2.0;
const double kBoundMiB = 700;

// The lines of the cases, each written in blocks so that making the file
// leaves no mark on the peak: a head, a body repeated to the size, a tail.
struct Shape
{
    const char* name;
    const char* what;
    const char* head;
    const char* body;
    const char* tail;
};

const Shape kShapes[] = {
    {"one", "one translation", "wort;", "abcdefghijklmnopqrstuvwxyz0123456789", ";Gruppe\n"},
    {"same", "one short translation repeated", "wort;", "a,", ";Gruppe\n"},
    {"quoted", "a quoted field with doubled quotes", "wort;\"", "ab \"\"c\"\" ", "\";Gruppe\n"},
    {"controls", "a translation with TABs", "wort;", "a\tb\tc\td ", ";Gruppe\n"},
    {"word", "one word", "", "abcdefghijklmnopqrstuvwxyz0123456789", ";Haus;Gruppe\n"},
};

const Shape* FindShape(const std::string& name)
{
    for (const Shape& shape : kShapes) {
        if (name == shape.name)
            return &shape;
    }
    return nullptr;
}

size_t WriteShape(const wxString& path, const Shape& shape, size_t size)
{
    wxFile file(path, wxFile::write);
    std::string block = shape.head;
    size_t written = 0;
    const size_t body = std::strlen(shape.body);
    while (written + block.size() + body < size) {
        block += shape.body;
        if (block.size() >= 65536) {
            file.Write(block.data(), block.size());
            written += block.size();
            block.clear();
        }
    }
    block += shape.tail;
    file.Write(block.data(), block.size());
    return written + block.size();
}

// The peak's growth while work runs, in MiB; total is the peak itself.
double PeakGrowth(const std::function<void()>& work, double& total)
{
    ResetPeak();
    const double before = ResidentMiB();
    work();
    total = PeakMiB();
    return total - before;
}

void Report(const char* phase, const Shape& shape, size_t fileBytes, double growth, double total)
{
    const double fileMiB = fileBytes / 1048576.0;
    const double ratio = growth / fileMiB;
    const bool held = ratio <= kBoundRatio && total < kBoundMiB;
    std::printf("  %-8s %-36s %7.0f MB more: %5.2fx the file's %.0f MB, %4.0f MB in all  %s\n", phase, shape.what,
                growth, ratio, fileMiB, total, held ? "within the bound" : "OVER THE BOUND");
}

int RunImport(const Shape& shape, const wxString& path, size_t fileBytes)
{
    wxInitializer initializer;
    const wxString home = StartBenchHome();
    if (!initializer.IsOk() || home.empty())
        return 1;
    int count = 0;
    double total = 0;
    size_t courseBytes = 0;
    {
        CData data;
        theData = &data;
        const double growth = PeakGrowth([&] { count = ImportCsvWords(path, CsvCharset::Utf8, CsvChoices()); }, total);
        // What the course holds of the line: its word and translations.
        courseBytes = data.GetWordText(1).size();
        LinkPosition natives;
        while (data.NextNativeOf(natives, 1))
            courseBytes += data.GetNativeText(natives.Id()).size();
        theData = nullptr;
        Report("import", shape, fileBytes, growth, total);
        std::printf("           the course holds %.0f MB of its texts\n", courseBytes / 1048576.0);
    }
    EndBenchHome(home);
    return count == 1 ? 0 : 1;
}

int RunPreview(const Shape& shape, const wxString& path, size_t fileBytes, int argc, char** argv)
{
    const wxString home = StartBenchApp(argc, argv);
    if (home.empty()) {
        std::printf("  preview  %-36s (no display)\n", shape.what);
        return 0;
    }
    {
        CData data;
        theData = &data;
        wxArrayString titles;
        titles.Add("Foreign");
        titles.Add("Native");
        titles.Add("Group");
        double total = 0;
        const double growth = PeakGrowth(
            [&] {
                DlgImportCSV dialog(nullptr, wxID_ANY, path, titles);
                dialog.Show();
                wxTheApp->Yield(true);
            },
            total);
        theData = nullptr;
        Report("preview", shape, fileBytes, growth, total);
    }
    EndBenchApp(home);
    return 0;
}

bool RunChild(const char* phase, const char* shape, const std::string& path, const std::string& bytes)
{
    char* const arguments[] = {const_cast<char*>("CsvLineMemoryBench"), const_cast<char*>(phase),
                               const_cast<char*>(shape), const_cast<char*>(path.c_str()),
                               const_cast<char*>(bytes.c_str()), nullptr};
    return RunSelf(arguments);
}

} // namespace

// With no argument or a size in MB, every case in processes of its own; a
// child is started with the phase, the shape, the file and its size.
int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    if (argc == 5) {
        const Shape* shape = FindShape(argv[2]);
        const size_t bytes = std::strtoull(argv[4], nullptr, 10);
        if (!shape)
            return 1;
        const wxString path = wxString::FromUTF8(argv[3]);
        if (std::strcmp(argv[1], "import") == 0)
            return RunImport(*shape, path, bytes);
        int childArgc = 1;
        return RunPreview(*shape, path, bytes, childArgc, argv);
    }
    const size_t megabytes = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100;
    bool ok = true;
    std::printf("CSV files of one line of %zu MB: the peak memory's growth\n", megabytes);
    for (const Shape& shape : kShapes) {
        wxInitializer initializer;
        const wxString path = wxFileName::CreateTempFileName("csvline") + ".csv";
        const std::string bytes = std::to_string(WriteShape(path, shape, megabytes << 20));
        const std::string name = path.utf8_string();
        ok = RunChild("preview", shape.name, name, bytes) && ok;
        ok = RunChild("import", shape.name, name, bytes) && ok;
        wxRemoveFile(path);
        wxRemoveFile(path.BeforeLast('.'));
    }
    return ok ? 0 : 1;
}
