// Times the StarDict import of synthetic dictionaries (100,000 and 500,000
// entries; plain, dictzip, and dictzip or plain gzip with the articles stored
// out of index order) against the floor of reading the index and reading or
// inflating the article file alone, measured in the same run. Then a gzip
// bomb (6 GiB of zeros, no random-access table) against inflating the 1 GiB
// the import may inflate of it; hostile indexes (many entries on one long
// article, or on a dictzip file of 2.1 GB) against reading or inflating
// their files once; and the Debian XMLittre dictionary (when
// stardict-xmlittre is installed) against inflating it with zlib and against
// stardict-bin2text (stardict-tools) converting it to text.
#include "data/CData.h"
#include "dictionary/core/StarDictArticles.h"
#include "dictionary/core/StarDictImport.h"
#include "tests/support/StarDictBytes.h"
#include "tests/support/ProcessMemory.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/wfstream.h>
#include <wx/zstream.h>

#include <zlib.h>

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
#include <type_traits>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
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

// Inflates a gzip file with zlib, keeping nothing; gives the bytes inflated,
// stopping after limit.
uint64_t InflateFile(const wxString& path, uint64_t limit = UINT64_MAX)
{
    gzFile file = gzopen(path.fn_str(), "rb");
    if (!file)
        return 0;
    gzbuffer(file, 1 << 20);
    std::vector<char> buffer(1 << 20);
    uint64_t total = 0;
    int got = 0;
    while (total < limit && (got = gzread(file, buffer.data(), unsigned(buffer.size()))) > 0)
        total += uint64_t(got);
    gzclose(file);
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
    double endMiB = 0; // resident at the end
    int result = 0;    // what the work gives back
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
        if constexpr (std::is_same_v<decltype(work()), int>)
            m.result = work();
        else
            work();
        m.seconds = Seconds(start);
        m.peakMiB = PeakMiB();
        m.endMiB = ResidentMiB();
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
        for (int kind = 0; kind < 4; ++kind) {
            const bool compressed = kind > 0;
            const bool shuffled = kind >= 2;
            const bool dictzip = kind == 1 || kind == 2;
            const wxString base = folder + "/d" + std::to_string(entries) + "_" + std::to_string(kind);
            const wxString articlePath = base + (compressed ? ".dict.dz" : ".dict");
            double mib = 0;
            {
                const Dictionary d = Generate(entries, shuffled);
                Write(base + ".idx", d.index, false);
                if (dictzip)
                    Write(articlePath, StarDictBytes::Dictzip(d.articles), false);
                else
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
                    data.AddWord(ToUtf8(texts[t]), id);
                    data.SetSpelling(id, ToUtf8(texts[t + 1]));
                    for (size_t k = 2; k < 6; ++k)
                        data.AddNative(id, ToUtf8(texts[t + k]));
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

            const char* names[] = {".dict", "dictzip", "dictzip, shuffled", "gzip, shuffled"};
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

    // A gzip bomb: six GiB of zeros in a few MB, a thousand entries spread
    // over it. The import must refuse it after inflating at most 1 GiB.
    {
        const wxString base = folder + "/bomb";
        {
            std::string index;
            for (uint32_t i = 0; i < 1000; ++i)
                StarDictBytes::AppendEntry(index, "w" + std::to_string(i), i * 4000000u, 100);
            Write(base + ".idx", index, false);
            Write(base + ".dict.dz", StarDictBytes::GzipZeros(6 << 10), false);
        }
        const Measure floor = InChild([&] { InflateFile(base + ".dict.dz", StarDictArticles::MaxInflated); });
        bool refused = false;
        const Measure import = InChild([&] {
            theData = new CData();
            StarDictImport import{StarDictOptions()};
            refused = !import.ImportFiles(base + ".idx");
            if (!refused)
                std::printf("  the bomb was imported\n");
        });
        std::printf("\n%-24s %7s %7s %7s %9s %9s\n", "gzip bomb (6 GiB)", "file", "floor", "import", "/floor",
                    "import mem");
        std::printf("%-24s %7.1f %7.3f %7.3f %9.2f %9.1f\n", "refused",
                    double(wxFileName::GetSize(base + ".dict.dz").GetValue()) / (1 << 20), floor.seconds,
                    import.seconds, import.seconds / floor.seconds, import.peakMiB - import.startMiB);
        std::fflush(stdout);
        wxRemoveFile(base + ".idx");
        wxRemoveFile(base + ".dict.dz");
    }

    // Hostile indexes: each must be answered, imported or refused, in
    // bounded time and memory; here against reading its files once.
    {
        std::printf("\n%-40s %7s %7s %7s %9s %9s\n", "hostile index", "floor", "import", "/floor", "import mem",
                    "result");
        std::string longArticle;
        while (longArticle.size() < (size_t(16) << 20))
            longArticle += "x\n";
        std::string chunk;
        while (chunk.size() < 65535)
            chunk += "some words, more words\n";
        chunk.resize(65535);
        const unsigned chunks = 32000; // 2.1 GB
        const uint64_t bigSize = uint64_t(chunks) * chunk.size();
        struct Hostile
        {
            std::string what;
            std::string index;
            bool big; // on the dictzip file of 2.1 GB, else on the long article
        };
        std::vector<Hostile> cases;
        for (int count : {50, 150}) {
            Hostile h{std::to_string(count) + " entries on one 16 MiB article", "", false};
            for (int i = 0; i < count; ++i)
                StarDictBytes::AppendEntry(h.index, "w" + std::to_string(i), 0, uint32_t(longArticle.size()));
            cases.push_back(h);
        }
        for (int count : {200, 60}) {
            Hostile h{"2.1 GB dictzip, " + std::to_string(count) + " of 16 MiB", "", true};
            for (int i = 0; i < count; ++i)
                StarDictBytes::AppendEntry(h.index, "w" + std::to_string(i), uint32_t(bigSize / count * i), 16u << 20);
            cases.push_back(h);
        }
        const wxString longBase = folder + "/long";
        const wxString bigBase = folder + "/big";
        Write(longBase + ".dict", longArticle, false);
        Write(bigBase + ".dict.dz", StarDictBytes::RepeatedDictzip(chunk, chunks), false);
        for (const Hostile& h : cases) {
            const wxString base = h.big ? bigBase : longBase;
            Write(base + ".idx", h.index, false);
            const Measure floor = InChild([&] {
                if (h.big)
                    InflateFile(base + ".dict.dz");
                else
                    Floor(base + ".idx", base + ".dict", false);
            });
            const Measure import = InChild([&] {
                theData = new CData();
                StarDictImport import{StarDictOptions()};
                import.SetProgress([](int) {});
                return import.ImportFiles(base + ".idx") ? import.GetCount() : -1;
            });
            std::printf("%-40s %7.3f %7.3f %7.2f %9.1f %9s\n", h.what.c_str(), floor.seconds, import.seconds,
                        import.seconds / floor.seconds, import.peakMiB - import.startMiB,
                        import.result < 0 ? "refused" : "imported");
            std::fflush(stdout);
        }
        wxRemoveFile(longBase + ".idx");
        wxRemoveFile(longBase + ".dict");
        wxRemoveFile(bigBase + ".idx");
        wxRemoveFile(bigBase + ".dict.dz");
    }

    // A real dictionary: its import against zlib inflating its article file,
    // and against stardict-bin2text writing it out as text. The memory is
    // the peak less the resident memory at the end, which the course holds.
    const wxString littre = "/usr/share/stardict/dic/XMLittre";
    const char* bin2text = "/usr/lib/stardict-tools/stardict-bin2text";
    if (wxFileExists(littre + ".idx") && wxFileExists(littre + ".dict.dz")) {
        const Measure floor = InChild([&] {
            std::string index;
            wxFFile file(littre + ".idx", "rb");
            index.resize(size_t(file.Length()));
            file.Read(&index[0], index.size());
            InflateFile(littre + ".dict.dz");
        });
        Measure tool;
        if (wxFileExists(bin2text)) {
            const std::string command = std::string(bin2text) + " " + littre.ToStdString() + ".ifo " +
                                        folder.ToStdString() + "/littre.txt >/dev/null 2>&1";
            const auto start = Clock::now();
            if (std::system(command.c_str()) != 0)
                std::printf("  %s failed\n", bin2text);
            tool.seconds = Seconds(start);
            wxRemoveFile(folder + "/littre.txt");
        }
        int count = 0;
        const Measure import = InChild([&] {
            theData = new CData();
            StarDictImport import{StarDictOptions()};
            import.SetProgress([](int) {});
            import.ImportFiles(littre + ".idx");
            count = import.GetCount();
            if (count != 122910)
                std::printf("  imported %d entries\n", count);
        });
        std::printf("\n%-24s %7s %7s %7s %7s %9s %9s\n", "XMLittre", "inflate", "bin2text", "import", "/inflate",
                    "/bin2text", "mem over course");
        std::printf("%-24s %7.3f %7.3f %7.3f %7.2f %9.2f %9.1f\n", "122,910 entries", floor.seconds, tool.seconds,
                    import.seconds, import.seconds / floor.seconds, tool.seconds > 0 ? import.seconds / tool.seconds : 0,
                    import.peakMiB - import.endMiB);
    } else {
        std::printf("\nXMLittre: not installed (stardict-xmlittre)\n");
    }
    wxRmdir(folder);
    return 0;
}
