// A dictionary of a real one's shape: about 120,000 headwords, most articles
// of a few lines and some of thousands (up to 3,500), 100 MB of articles
// stored out of index order as ".dict.dz" (dictzip, and again as a gzip
// stream without the random-access table). Measures, each next to its floor
// in the same run and each in a process of its own:
//   the import            floor: reading the index and inflating the articles
//                         (the peak memory is also given less the resident
//                         memory at the end, which the course holds; the
//                         articles are shuffled through the whole file, so
//                         the dictzip reader ends up keeping every chunk
//                         it inflates)
//   the save of its course floor: deflating the same data.txt at the level written
//   the load of the course floor: inflating it
//   the resident memory with the course loaded, against the size of data.txt.
//
// Run without arguments; "--keep DIR" leaves the course file in DIR,
// "--import" times the import alone (for a profiler).
#include "bench/support/ZipFloor.h"
#include "data/CData.h"
#include "dictionary/core/StarDictImport.h"
#include "tests/support/ProcessMemory.h"
#include "tests/support/StarDictBytes.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/utils.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>
#include <wx/zstream.h>

#include <zlib.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Headwords = 120000;
constexpr int Runs = 3;

double Seconds(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Best(const std::function<void()>& work)
{
    double best = 1e300;
    for (int i = 0; i < Runs; ++i)
        best = std::min(best, Seconds(work));
    return best;
}

struct Lcg
{
    uint64_t state;
    uint32_t Next()
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33);
    }
};

void AppendSyllables(std::string& out, Lcg& rng, int count)
{
    static const char* const parts[] = {"ka", "lo", "mi", "né", "ru", "sa", "to", "vi", "zè", "an",
                                        "el", "or", "ut", "ba", "de", "fi", "go", "hu", "ja", "ki"};
    for (int i = 0; i < count; ++i)
        out += parts[rng.Next() % 20];
}

// Lines of an article: most have 1 to 36, one in 170 has 300 to 3,500.
int ArticleLines(Lcg& rng)
{
    if (rng.Next() % 170 == 0)
        return 300 + static_cast<int>(rng.Next() % 3201);
    return 1 + static_cast<int>(rng.Next() % 36);
}

std::string Article(Lcg& rng)
{
    std::string text = "[";
    AppendSyllables(text, rng, 3);
    text += "]\n";
    const int lines = ArticleLines(rng);
    for (int line = 0; line < lines; ++line) {
        if (line % 40 == 39) {
            text += "exemple ";
            AppendSyllables(text, rng, 3);
            text += " " + std::to_string(line) + " - example " + std::to_string(line) + "\n";
            continue;
        }
        // One in fifty repeats an earlier line: refused as a duplicate.
        const int number = rng.Next() % 50 == 0 && line > 0 ? static_cast<int>(rng.Next() % line) : line;
        AppendSyllables(text, rng, 6 + static_cast<int>(rng.Next() % 7));
        text += " sens " + std::to_string(number) + "\n";
    }
    return text;
}

void AppendNumber(std::string& out, uint32_t n)
{
    out += char(n >> 24);
    out += char(n >> 16);
    out += char(n >> 8);
    out += char(n);
}

// Writes base.idx and base.dict.dz; gives the size of the articles.
size_t GenerateDictionary(const wxString& base)
{
    Lcg rng{2024};
    std::vector<std::string> headwords(Headwords);
    std::vector<std::string> articles(Headwords);
    for (int i = 0; i < Headwords; ++i) {
        AppendSyllables(headwords[i], rng, 2 + static_cast<int>(rng.Next() % 3));
        headwords[i] += std::to_string(i);
        articles[i] = Article(rng);
    }
    // The index is sorted by headword, the articles lie in another order.
    std::vector<int> byHeadword(Headwords);
    std::iota(byHeadword.begin(), byHeadword.end(), 0);
    std::sort(byHeadword.begin(), byHeadword.end(), [&](int a, int b) { return headwords[a] < headwords[b]; });
    std::vector<int> stored = byHeadword;
    std::shuffle(stored.begin(), stored.end(), std::mt19937(7));
    std::vector<uint32_t> offsets(Headwords);
    std::string data;
    for (int i : stored) {
        offsets[i] = static_cast<uint32_t>(data.size());
        data += articles[i];
    }
    std::string index;
    for (int i : byHeadword) {
        index += headwords[i];
        index += '\0';
        AppendNumber(index, offsets[i]);
        AppendNumber(index, static_cast<uint32_t>(articles[i].size()));
    }
    {
        wxFFileOutputStream file(base + ".idx");
        file.Write(index.data(), index.size());
    }
    // As Debian ships them: dictzip, read chunk by chunk. The same articles
    // as a gzip stream without the table, which is held as a whole.
    {
        wxFFileOutputStream file(base + ".dict.dz");
        const std::string zipped = StarDictBytes::Dictzip(data);
        file.Write(zipped.data(), zipped.size());
    }
    {
        wxFFileOutputStream file(base + "-stream.idx");
        file.Write(index.data(), index.size());
    }
    {
        wxFFileOutputStream file(base + "-stream.dict.dz");
        wxZlibOutputStream zip(file, 6, wxZLIB_GZIP);
        zip.Write(data.data(), data.size());
    }
    return data.size();
}

std::string ReadWhole(const wxString& path)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string InflateGzip(const std::string& in)
{
    z_stream z{};
    inflateInit2(&z, 16 + MAX_WBITS);
    std::string out;
    std::vector<char> block(1 << 20);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    int result = Z_OK;
    while (result == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(block.data());
        z.avail_out = static_cast<uInt>(block.size());
        result = inflate(&z, Z_NO_FLUSH);
        out.append(block.data(), block.size() - z.avail_out);
    }
    inflateEnd(&z);
    return out;
}


// What a child process hands back.
struct Result
{
    double seconds = 0;
    double seconds2 = 0;
    double residentMiB = 0;
    double peakMiB = 0;
    double startMiB = 0;
    double peakAfterMiB = 0;
    int count = 0;
    int count2 = 0;
};

template <class Work> Result InChild(Work work)
{
    malloc_trim(0);
    int ends[2];
    if (pipe(ends) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        ResetPeak();
        Result r;
        r.startMiB = StatusMiB("VmRSS:");
        work(r);
        r.peakMiB = StatusMiB("VmHWM:");
        if (write(ends[1], &r, sizeof r) != ssize_t(sizeof r))
            _exit(1);
        _exit(0);
    }
    close(ends[1]);
    Result r;
    if (read(ends[0], &r, sizeof r) != ssize_t(sizeof r))
        r = {};
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    char pattern[] = "/tmp/tarmelo-bench-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (!folder)
        return 1;
    wxSetEnv("HOME", folder);
    const wxString base = wxString(folder) + "/long";

    const size_t articleBytes = GenerateDictionary(base);
    if (argc > 1 && std::string(argv[1]) == "--import") {
        CData data;
        theData = &data;
        StarDictImport import{StarDictOptions()};
        std::printf("import: %.2f s\n", Seconds([&] { import.ImportFiles(base + ".idx"); }));
        theData = nullptr;
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
        return 0;
    }
    const wxString coursePath = wxString(folder) + "/.tarmelo/dict/default.tml";

    const Result floor = InChild([&](Result& r) {
        r.seconds = Best([&] {
            const std::string index = ReadWhole(base + ".idx");
            const std::string articles = InflateGzip(ReadWhole(base + ".dict.dz"));
            r.count = static_cast<int>(index.size() + articles.size() > 0);
        });
    });

    const Result streamImport = InChild([&](Result& r) {
        CData data;
        theData = &data;
        StarDictImport import{StarDictOptions()};
        import.SetProgress([](int) {});
        r.seconds = Seconds([&] { import.ImportFiles(base + "-stream.idx"); });
        r.count = import.GetCount();
        r.residentMiB = StatusMiB("VmRSS:");
        theData = nullptr;
    });

    // The import into an empty course, then its save.
    const Result import = InChild([&](Result& r) {
        CData data;
        theData = &data;
        StarDictImport import{StarDictOptions()};
        import.SetProgress([](int) {});
        r.seconds = Seconds([&] { import.ImportFiles(base + ".idx"); });
        r.count = import.GetCount();
        WordStats stats;
        data.GetStats(stats);
        r.count2 = stats.natives;
        r.residentMiB = StatusMiB("VmRSS:");
        r.peakAfterMiB = StatusMiB("VmHWM:");
        r.seconds2 = Best([&] { data.SaveCourse(); });
        theData = nullptr;
    });

    std::string text = EntryBytes(coursePath);
    std::string compressed;
    const double deflateFloor = Best([&] { compressed = Deflate(text); });
    std::string again;
    const double inflateFloor = Best([&] { again = Inflate(compressed, text.size()); });
    if (again != text) {
        std::fprintf(stderr, "inflate floor does not give data.txt back\n");
        return 1;
    }
    const size_t textBytes = text.size();
    std::string().swap(compressed);
    std::string().swap(again);
    std::string().swap(text);

    // The load, as at start-up, in a process that has done nothing else.
    const Result load = InChild([&](Result& r) {
        auto data = std::make_unique<CData>();
        theData = data.get();
        r.seconds = Seconds([&] { data->LoadCourse(); });
        r.residentMiB = StatusMiB("VmRSS:") - r.startMiB;
        WordStats stats;
        data->GetStats(stats);
        r.count = stats.words;
        r.count2 = stats.natives;
        theData = nullptr;
    });
    const double textMiB = textBytes / 1048576.0;

    std::printf("articles: %.1f MB in %d headwords; data.txt %.1f MB, course file %.1f MB\n", articleBytes / 1e6,
                Headwords, textBytes / 1e6, wxFileName::GetSize(coursePath).GetValue() / 1e6);
    std::printf("imported %d headwords, %d native entries; loaded %d words, %d entries\n", import.count,
                import.count2, load.count, load.count2);
    std::printf("import: %7.2f s  floor %6.2f s  import/floor  = %5.2f (aim 3)   memory %.0f MiB\n", import.seconds,
                floor.seconds, import.seconds / floor.seconds, import.residentMiB - import.startMiB);
    std::printf("        peak over the course's memory: %.0f MiB\n", import.peakAfterMiB - import.residentMiB);
    std::printf("gzip stream import: %7.2f s  import/floor = %5.2f   peak over the course's memory: %.0f MiB%s\n",
                streamImport.seconds, streamImport.seconds / floor.seconds,
                streamImport.peakMiB - streamImport.residentMiB,
                streamImport.count == import.count ? "" : "  (a different count)");
    std::printf("save:   %7.2f s  floor %6.2f s  save/deflate  = %5.2f (aim 1.5)\n", import.seconds2, deflateFloor,
                import.seconds2 / deflateFloor);
    std::printf("load:   %7.2f s  floor %6.2f s  load/inflate  = %5.2f (aim 3)\n", load.seconds, inflateFloor,
                load.seconds / inflateFloor);
    std::printf("resident after load: %.0f MiB = %.2f x data.txt (aim 3); peak %.0f MiB\n", load.residentMiB,
                load.residentMiB / textMiB, load.peakMiB - load.startMiB);

    if (argc > 2 && std::string(argv[1]) == "--keep")
        wxCopyFile(coursePath, wxString(argv[2]) + "/long.tml");
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
