// Times the Groups page's rules on the generated 100,000-word course with
// subtitle-shaped texts of 1 MB and 5 MB: Group and Auto Group against the
// floor of cutting the same text into words alone, and a find request walk
// over every match of a common word. Then files of 50 MB and 100 MB as the
// page loads them: reading and decoding the file is the floor of time and
// memory, and Group and Auto Group run over the text as loaded, with their
// peak resident memory beside the file's size. Needs no display.
#include "bench/support/BenchCourse.h"
#include "data/CData.h"
#include "dictionary/core/FileBytes.h"
#include "dictionary/core/TextDecoder.h"
#include "dictionary/core/TextFinder.h"
#include "dictionary/core/TextWords.h"
#include "dictionary/core/WordFilter.h"
#include "dictionary/core/WordGrouping.h"
#include "tests/support/ProcessMemory.h"
#include "bench/support/BenchRandom.h"

#include <wx/filename.h>
#include <wx/init.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// SubRip blocks in UTF-8: a number, a time line and one or two lines of 4 to
// 11 words, three in four of them course words (a few common ones most
// often, capitalised at the start of a line), the rest unknown.
std::string SubtitleText(const CData& data, size_t bytes)
{
    static const char* const unknown[] = {"yes", "no", "okay", "gonna", "hey", "what's", "don't", "running"};
    static const char* const ends[] = {".", ",", "?", "!", "...", ""};
    BenchRandom rng{4711};
    std::string text;
    text.reserve(bytes + 200);
    char line[80];
    for (int block = 1; text.size() < bytes; ++block) {
        std::snprintf(line, sizeof line, "%d\n00:%02d:%02d,%03d --> 00:%02d:%02d,%03d\n", block, block / 60 % 60,
                      block % 60, block % 1000, block / 60 % 60, (block + 2) % 60, block % 1000);
        text += line;
        const int lines = 1 + static_cast<int>(rng.Next() % 2);
        for (int line = 0; line < lines; ++line) {
            const int words = 4 + static_cast<int>(rng.Next() % 8);
            for (int w = 0; w < words; ++w) {
                const uint32_t pick = rng.Next();
                wxString word;
                if (pick % 4 == 0)
                    word = unknown[pick / 4 % 8] + wxString::Format("%u", pick % 3000);
                else if (pick % 4 == 1)
                    word = FromUtf8(data.GetWordText(1 + static_cast<int>(pick / 4 % 200))); // common words
                else
                    word = FromUtf8(data.GetWordText(1 + static_cast<int>(pick / 4 % 100000)));
                if (w == 0)
                    word = word.Left(1).Upper() + word.Mid(1);
                text += word.utf8_string();
                text += w + 1 == words ? ends[rng.Next() % 6] : (rng.Next() % 7 == 0 ? "," : "");
                text += w + 1 == words ? "\n" : " ";
            }
        }
        text += "\n";
    }
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    wxInitializer init(argc, argv);
    if (!init.IsOk())
        return 1;
    CData data;
    theData = &data;
    GenerateBenchCourse(data);
    const wxString common = FromUtf8(data.GetWordText(7));

    for (size_t megabytes : {1u, 5u}) {
        const wxString text = wxString::FromUTF8(SubtitleText(data, megabytes * 1000000));
        double start = Now();
        size_t words = 0;
        {
            TextWords cutter(text);
            wxString word;
            while (cutter.Next(word))
                ++words;
        }
        const double floor = Now() - start;
        std::printf("%zu MB text, %zu words: cutting into words alone %8.1f ms (floor)\n", megabytes, words,
                    floor * 1000);

        const WordFilter filter(true, "*ing;*'d", "");
        WordGrouping group(filter);
        start = Now();
        group.Group(text, wxString::Format("Book %zu", megabytes));
        const double grouped = Now() - start;
        std::printf("  Group:      %8.1f ms  (%.2f x floor), %d occurrences, %zu unknown\n", grouped * 1000,
                    grouped / floor, group.Count(), group.Unknown().size());

        WordGrouping autoGroup(filter);
        start = Now();
        autoGroup.AutoGroup(text, wxString::Format("Chapter %zu", megabytes), 10);
        const double autoGrouped = Now() - start;
        std::printf("  Auto Group: %8.1f ms  (%.2f x floor), %zu new groups\n", autoGrouped * 1000,
                    autoGrouped / floor, autoGroup.NewGroups().size());

        // Every request searches the rest of the text, as the find dialog's do.
        TextFinder finder;
        int matches = 0;
        start = Now();
        while (finder.Find(text, common, true, false) == TextFinder::Result::Found)
            ++matches;
        const double found = Now() - start;
        std::printf("  find \"%s\" whole word: %d matches in %8.1f ms (%.2f ms a request, %.2f x floor)\n",
                    static_cast<const char*>(common.utf8_str()), matches, found * 1000,
                    found * 1000 / (matches + 1), found / floor);
    }

    // The page's own path: the file read and decoded into UTF-8 where it lies,
    // then grouped from there.
    const wxString path = wxFileName::CreateTempFileName("wordgroupbench");
    for (size_t megabytes : {50u, 100u}) {
        {
            const std::string text = SubtitleText(data, megabytes * 1000000);
            std::ofstream(path.utf8_string(), std::ios::binary).write(text.data(), std::streamsize(text.size()));
        }
        const double fileMiB = double(megabytes) * 1000000 / (1 << 20);
        const double before = ResidentMiB();
        ResetPeak();
        double start = Now();
        std::string bytes;
        if (!ReadFileBytes(path, bytes)) {
            std::printf("cannot read %s\n", static_cast<const char*>(path.utf8_str()));
            break;
        }
        DecodeTextToUtf8(bytes, "UTF-8");
        const double floor = Now() - start;
        const double loadPeak = PeakMiB() - before;
        std::printf("%zu MB file: reading and decoding %8.1f ms (floor), peak %+.0f MiB (%.2f x file)\n",
                    megabytes, floor * 1000, loadPeak, loadPeak / fileMiB);

        const WordFilter filter(true, "*ing;*'d", "");
        WordGrouping group(filter);
        ResetPeak();
        start = Now();
        group.Group(TextWords(bytes), wxString::Format("Big %zu", megabytes));
        const double grouped = Now() - start;
        const double groupPeak = PeakMiB() - before;
        std::printf("  Group:      %8.1f ms  (%.2f x floor), %d occurrences, %zu unknown; peak %+.0f MiB with "
                    "the text (%.2f x file)\n",
                    grouped * 1000, grouped / floor, group.Count(), group.Unknown().size(), groupPeak,
                    groupPeak / fileMiB);

        WordGrouping autoGroup(filter);
        ResetPeak();
        start = Now();
        autoGroup.AutoGroup(TextWords(bytes), wxString::Format("Part %zu", megabytes), 10);
        const double autoGrouped = Now() - start;
        const double autoPeak = PeakMiB() - before;
        std::printf("  Auto Group: %8.1f ms  (%.2f x floor), %zu new groups; peak %+.0f MiB with the text "
                    "(%.2f x file)\n",
                    autoGrouped * 1000, autoGrouped / floor, autoGroup.NewGroups().size(), autoPeak,
                    autoPeak / fileMiB);
    }
    wxRemoveFile(path);
    theData = nullptr;
    return 0;
}
