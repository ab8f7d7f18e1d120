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

int main()
{
    wxInitializer initializer;
    const wxString folder = wxFileName::CreateTempFileName("tarmelo-bench");
    wxRemoveFile(folder);
    wxMkdir(folder);

    std::printf("%-28s %9s %9s %9s %7s %10s %10s %10s\n", "dictionary", "MiB", "floor s", "import s", "ratio",
                "floor MiB", "peak MiB", "after MiB");
    for (int entries : {100000, 500000}) {
        for (int kind = 0; kind < 3; ++kind) {
            const bool compressed = kind > 0;
            const bool shuffled = kind == 2;
            const Dictionary d = Generate(entries, shuffled);
            const wxString base = folder + "/d" + std::to_string(entries) + "_" + std::to_string(kind);
            const wxString articlePath = base + (compressed ? ".dict.dz" : ".dict");
            Write(base + ".idx", d.index, false);
            Write(articlePath, d.articles, compressed);
            const double mib = double(d.index.size() + d.articles.size()) / (1 << 20);

            ResetPeak();
            auto start = Clock::now();
            Floor(base + ".idx", articlePath, compressed);
            const double floorSeconds = Seconds(start);
            const double floorPeak = PeakMiB();

            theData = new CData();
            ResetPeak();
            start = Clock::now();
            StarDictImport import{StarDictOptions()};
            import.SetProgress([](int) {});
            import.ImportFiles(base + ".idx");
            const double importSeconds = Seconds(start);
            const double peak = PeakMiB();
            ResetPeak();
            const double after = PeakMiB();
            delete theData;
            theData = nullptr;

            const char* names[] = {".dict", ".dz", ".dz, out of order"};
            char label[64];
            std::snprintf(label, sizeof label, "%d %s", entries, names[kind]);
            std::printf("%-28s %9.1f %9.3f %9.3f %7.2f %10.1f %10.1f %10.1f\n", label, mib, floorSeconds,
                        importSeconds, importSeconds / floorSeconds, floorPeak, peak, after);
            if (import.GetCount() != entries)
                std::printf("  imported %d of %d entries\n", import.GetCount(), entries);
            wxRemoveFile(base + ".idx");
            wxRemoveFile(articlePath);
        }
    }
    wxRmdir(folder);
    return 0;
}
