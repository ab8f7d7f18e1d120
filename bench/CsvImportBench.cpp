// Times the CSV word import of a generated 100,000-line file against reading
// and decoding the same file alone, and prints the ratio.
#include "data/CData.h"
#include "dictionary/core/CsvFile.h"
#include "dictionary/core/CsvWordImport.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/strconv.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

const int kLines = 100000;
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

// The best of several runs of run(timer), which calls timer.Start() and
// timer.Stop() around the part to measure.
struct Timer
{
    std::chrono::steady_clock::time_point start;
    double seconds = 0;
    void Start() { start = std::chrono::steady_clock::now(); }
    void Stop() { seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }
};

template <class F> double BestSeconds(F run)
{
    double best = 1e9;
    for (int i = 0; i < kRuns; ++i) {
        Timer timer;
        run(timer);
        best = std::min(best, timer.seconds);
    }
    return best;
}

} // namespace

int main()
{
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;

    const wxString path = wxFileName::CreateTempFileName("csvbench");
    const std::string bytes = GenerateCsv();
    {
        wxFile file(path, wxFile::write);
        file.Write(bytes.data(), bytes.size());
    }

    // The baseline: the file's bytes decoded into one text, and the same
    // split into lines as the import reads them.
    size_t decodedLength = 0;
    const double decode = BestSeconds([&](Timer& timer) {
        timer.Start();
        wxFile file(path);
        std::string raw(static_cast<size_t>(file.Length()), '\0');
        file.Read(&raw[0], raw.size());
        const wxString text(raw.data(), wxConvUTF8, raw.size());
        timer.Stop();
        decodedLength = text.length();
    });
    size_t lines = 0;
    const double read = BestSeconds([&](Timer& timer) {
        CsvFile file;
        timer.Start();
        file.Read(path, wxConvUTF8);
        timer.Stop();
        lines = file.GetLineCount();
    });

    int count = 0;
    bool lastFound = false;
    const double import = BestSeconds([&](Timer& timer) {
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

    wxRemoveFile(path);
    std::printf("CSV file: %zu lines, %zu bytes (%zu characters); %d words inserted%s\n", lines, bytes.size(),
                decodedLength, count, lastFound ? "" : " (last word missing!)");
    std::printf("read and decode into one text: %8.1f ms\n", decode * 1000);
    std::printf("read and decode into lines:    %8.1f ms\n", read * 1000);
    std::printf("import in one pass:            %8.1f ms  (%.2fx the lines, %.2fx the text)\n", import * 1000,
                import / read, import / decode);
    return 0;
}
