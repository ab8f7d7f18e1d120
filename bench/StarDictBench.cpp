// Times the StarDict import of synthetic dictionaries (100,000 and 500,000
// entries; plain, compressed, and compressed with the articles stored out of
// index order) against the floor of reading the index and reading or
// inflating the article file alone, measured in the same run.
#include "data/CData.h"
#include "dictionary/core/StarDictImport.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/wfstream.h>
#include <wx/zstream.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Peak resident memory in MiB since the last reset.
double PeakMiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
        std::getline(status, key);
    }
    return 0;
}

void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void AppendNumber(std::string& out, uint32_t n)
{
    out += char(n >> 24);
    out += char(n >> 16);
    out += char(n >> 8);
    out += char(n);
}

struct Dictionary
{
    std::string index;
    std::string articles;
};

// Articles in the style of real ones: a transcription, translations and an
// example; stored in index order or shuffled.
Dictionary Generate(int entries, bool shuffled)
{
    std::vector<std::string> texts(entries);
    for (int i = 0; i < entries; ++i) {
        texts[i] = "[spel" + std::to_string(i % 977) + "]\nword " + std::to_string(i) + ", other " +
                   std::to_string(i * 7 % 100003) + "; meaning " + std::to_string(i % 5000) + "\nexample " +
                   std::to_string(i) + " - translated example\n";
    }
    std::vector<int> storage(entries);
    std::iota(storage.begin(), storage.end(), 0);
    if (shuffled)
        std::shuffle(storage.begin(), storage.end(), std::mt19937(42));
    std::vector<uint32_t> offsets(entries);
    Dictionary d;
    for (int i : storage) {
        offsets[i] = uint32_t(d.articles.size());
        d.articles += texts[i];
    }
    char headword[32];
    for (int i = 0; i < entries; ++i) {
        std::snprintf(headword, sizeof headword, "h%07dword", i);
        d.index += headword;
        d.index += '\0';
        AppendNumber(d.index, offsets[i]);
        AppendNumber(d.index, uint32_t(texts[i].size()));
    }
    return d;
}

void Write(const wxString& path, const std::string& bytes, bool gzip)
{
    wxFFileOutputStream file(path);
    if (!gzip) {
        file.Write(bytes.data(), bytes.size());
        return;
    }
    wxZlibOutputStream zip(file, 6, wxZLIB_GZIP);
    zip.Write(bytes.data(), bytes.size());
}

// Reading both files, inflating the compressed one: what any import must do.
size_t Floor(const wxString& indexPath, const wxString& articlePath, bool compressed)
{
    std::vector<char> buffer(1 << 20);
    size_t total = 0;
    {
        wxFFile index(indexPath, "rb");
        std::string all(size_t(index.Length()), '\0');
        total += index.Read(&all[0], all.size());
    }
    if (compressed) {
        wxZlibInputStream zip(new wxFFileInputStream(articlePath), wxZLIB_AUTO);
        std::string all;
        while (zip.Read(buffer.data(), buffer.size()).LastRead() > 0)
            all.append(buffer.data(), zip.LastRead());
        total += all.size();
    } else {
        wxFFile articles(articlePath, "rb");
        std::string all(size_t(articles.Length()), '\0');
        total += articles.Read(&all[0], all.size());
    }
    return total;
}

} // namespace

// Runs work in a child process, so that each measurement starts from the same
// memory; gives its seconds and its peak and start resident memory in MiB.
struct Measure
{
    double seconds = 0;
    double peakMiB = 0;
    double startMiB = 0;
};

template <class Work> Measure InChild(Work work)
{
    // Freed memory the parent still holds would let the child grow without
    // its resident size showing it.
    malloc_trim(0);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        ResetPeak();
        Measure m;
        m.startMiB = PeakMiB();
        const auto start = Clock::now();
        work();
        m.seconds = Seconds(start);
        m.peakMiB = PeakMiB();
        if (write(pipeEnds[1], &m, sizeof m) != ssize_t(sizeof m))
            _exit(1);
        _exit(0);
    }
    close(pipeEnds[1]);
    Measure m;
    if (read(pipeEnds[0], &m, sizeof m) != ssize_t(sizeof m))
        m = {};
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return m;
}

int main()
{
    wxInitializer initializer;
    const wxString folder = wxFileName::CreateTempFileName("tarmelo-bench");
    wxRemoveFile(folder);
    wxMkdir(folder);

    std::printf("Times in seconds; memory in MiB (peak resident less the resident memory at the start).\n");
    std::printf("%-24s %7s %7s %7s %7s %7s %7s %9s %9s %9s\n", "dictionary", "size", "floor", "course", "import",
                "/floor", "/course", "floor mem", "course mem", "import mem");
    for (int entries : {100000, 500000}) {
        for (int kind = 0; kind < 3; ++kind) {
            const bool compressed = kind > 0;
            const bool shuffled = kind == 2;
            const wxString base = folder + "/d" + std::to_string(entries) + "_" + std::to_string(kind);
            const wxString articlePath = base + (compressed ? ".dict.dz" : ".dict");
            double mib = 0;
            {
                const Dictionary d = Generate(entries, shuffled);
                Write(base + ".idx", d.index, false);
                Write(articlePath, d.articles, compressed);
                mib = double(d.index.size() + d.articles.size()) / (1 << 20);
            }

            const Measure floor = InChild([&] {
                if (Floor(base + ".idx", articlePath, compressed) == 0)
                    std::printf("  nothing read\n");
            });
            // The course calls the import makes, with their texts ready: what
            // the course itself costs.
            const Measure course = InChild([&] {
                std::vector<wxString> texts;
                texts.reserve(size_t(entries) * 7);
                char headword[32];
                for (int i = 0; i < entries; ++i) {
                    std::snprintf(headword, sizeof headword, "h%07dword", i);
                    texts.push_back(headword);
                    texts.push_back("spel" + std::to_string(i % 977));
                    texts.push_back("word " + std::to_string(i));
                    texts.push_back("other " + std::to_string(i * 7 % 100003));
                    texts.push_back("meaning " + std::to_string(i % 5000));
                    texts.push_back("example " + std::to_string(i) + " - translated example");
                }
                CData data;
                for (size_t t = 0; t < texts.size(); t += 6) {
                    int id = -1;
                    data.AddWord(texts[t], id);
                    data.SetSpelling(id, texts[t + 1]);
                    for (size_t k = 2; k < 6; ++k)
                        data.AddNative(id, texts[t + k]);
                }
            });
            int count = 0;
            const Measure import = InChild([&] {
                theData = new CData();
                StarDictImport import{StarDictOptions()};
                import.SetProgress([](int) {});
                import.ImportFiles(base + ".idx");
                count = import.GetCount();
                if (count != entries)
                    std::printf("  imported %d of %d entries\n", count, entries);
            });

            const char* names[] = {".dict", ".dz", ".dz, out of order"};
            char label[64];
            std::snprintf(label, sizeof label, "%d %s", entries, names[kind]);
            std::printf("%-24s %7.1f %7.3f %7.3f %7.3f %7.1f %7.2f %9.1f %9.1f %9.1f\n", label, mib,
                        floor.seconds, course.seconds, import.seconds, import.seconds / floor.seconds,
                        import.seconds / course.seconds, floor.peakMiB - floor.startMiB,
                        course.peakMiB - course.startMiB, import.peakMiB - import.startMiB);
            std::fflush(stdout);
            wxRemoveFile(base + ".idx");
            wxRemoveFile(articlePath);
        }
    }
    wxRmdir(folder);
    return 0;
}
