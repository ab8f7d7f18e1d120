// Times the CSV expression import (100,000 lines of five known words each)
// on the generated course against reading and decoding the same file, and
// the export of the course's 200,000 entries in both layouts against writing
// the same bytes, and prints the ratios.
#include "bench/support/BenchCourse.h"
#include "bench/support/BenchTiming.h"
#include "data/AtomicFileWriter.h"
#include "data/CData.h"
#include "data/text/Utf8Text.h"
#include "dictionary/core/CsvExport.h"
#include "dictionary/core/CsvExpressionImport.h"
#include "dictionary/core/CsvFile.h"
#include "dictionary/core/ImportText.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/stream.h>
#include <wx/strconv.h>
#include <wx/textfile.h>
#include <wx/tokenzr.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

namespace {

const int kLines = 100000;
const int kWordsPerLine = 5;
const int kLongTokens = 500000;
const int kImportRuns = 3;
const int kExportRuns = 5;

// Wall-clock times: the export's writes wait for the disk.
template <class F> double BestWallSeconds(int runs, F run)
{
    return BestSeconds(runs, run, WallSeconds);
}

// Expression lines of words of the course, picked by a fixed generator.
std::string GenerateExpressions(const CData& data)
{
    uint32_t state = 777;
    std::string text;
    text.reserve(kLines * 80);
    for (int i = 0; i < kLines; ++i) {
        std::string expression;
        for (int k = 0; k < kWordsPerLine; ++k) {
            state = state * 1664525u + 1013904223u;
            const int id = 1 + static_cast<int>((state >> 8) % 100000);
            expression += (k ? " " : "") + data.GetWordText(id);
        }
        text += expression + ";translation " + std::to_string(i) + "\r\n";
    }
    return text;
}

std::unique_ptr<CData> FreshCourse()
{
    auto data = std::make_unique<CData>();
    GenerateBenchCourse(*data);
    return data;
}

bool WriteFile(const wxString& path, const std::string& bytes)
{
    wxFile file(path, wxFile::write);
    return file.IsOpened() && file.Write(bytes.data(), bytes.size()) == bytes.size();
}

std::string ReadFile(const wxString& path)
{
    wxFile file(path);
    std::string bytes(static_cast<size_t>(file.Length()), '\0');
    file.Read(&bytes[0], bytes.size());
    return bytes;
}

// The floor: the file's bytes decoded in one call by the program's decoder.
double DecodeFloor(const wxString& path)
{
    return BestWallSeconds(kExportRuns, [&](Timer& timer) {
        timer.Start();
        const std::string raw = ReadFile(path);
        wxString text;
        DecodeUtf8(raw.data(), raw.size(), text);
        timer.Stop();
    });
}

// The best time of importing the file, each run into a course that fresh
// makes; the first run takes the course given.
double ImportSeconds(const wxString& path, std::unique_ptr<CData> (*fresh)(), std::unique_ptr<CData> data, int& count)
{
    return BestWallSeconds(kImportRuns, [&](Timer& timer) {
        if (!data)
            data = fresh();
        theData = data.get();
        timer.Start();
        count = ImportCsvExpressions(path, CsvCharset::Utf8, CsvChoices());
        timer.Stop();
        theData = nullptr;
        data.reset();
    });
}

void BenchImport(const wxString& path)
{
    std::unique_ptr<CData> data = FreshCourse();
    const std::string bytes = GenerateExpressions(*data);
    WriteFile(path, bytes);

    const double decode = DecodeFloor(path);
    const double read = BestWallSeconds(kExportRuns, [&](Timer& timer) {
        CsvFile file;
        timer.Start();
        file.Read(path, CsvCharset::Utf8);
        while (file.NextLine()) {
        }
        timer.Stop();
    });

    // What the import does besides the course: fields, tokens and look-ups.
    int found = 0;
    theData = data.get();
    const double lookUp = BestWallSeconds(kImportRuns, [&](Timer& timer) {
        timer.Start();
        CsvFile file;
        file.Read(path, CsvCharset::Utf8);
        found = 0;
        wxString fields[2];
        while (file.NextLine()) {
            file.GetFields(CsvChoices(), fields, 2);
            BlankControls(fields[1]);
            wxStringTokenizer tokens(fields[0], " :;.,!?|\"()", wxTOKEN_STRTOK);
            while (tokens.HasMoreTokens())
                found += theData->FindWord(ToUtf8(tokens.GetNextToken())) != -1;
        }
        timer.Stop();
    });
    theData = nullptr;

    int count = 0;
    const double import = ImportSeconds(path, FreshCourse, std::move(data), count);

    std::printf("expression file: %d lines of %d words, %zu bytes; %d tokens found, %d expressions added\n", kLines,
                kWordsPerLine, bytes.size(), found, count);
    std::printf("floor, decoded in one call:      %8.1f ms\n", decode * 1000);
    std::printf("read into lines:                 %8.1f ms  (%.2fx the floor)\n", read * 1000, read / decode);
    std::printf("fields, tokens and look-ups:     %8.1f ms  (%.2fx the floor)\n", lookUp * 1000, lookUp / decode);
    std::printf("expression import:               %8.1f ms  (%.2fx the floor)\n", import * 1000, import / decode);
}

// The course with three short words that a long line names again and again.
std::unique_ptr<CData> FreshCourseWithShortWords()
{
    std::unique_ptr<CData> data = FreshCourse();
    for (const char* word : {"a", "be", "it"})
        data->AddWord(word);
    return data;
}

// One line of 500,000 tokens (2 MB): short words of the course again and
// again, and words the course lacks.
void BenchLongExpression(const wxString& path)
{
    std::unique_ptr<CData> data = FreshCourseWithShortWords();
    std::string line;
    const char* const known[] = {"a", "be", "it"};
    for (int i = 0; i < kLongTokens; ++i)
        line += (i ? " " : "") + (i % 4 == 3 ? "x" + std::to_string(i % 100) : std::string(known[i % 4]));
    line += ";translation\r\n";
    WriteFile(path, line);

    const double decode = DecodeFloor(path);
    int count = 0;
    const double import = ImportSeconds(path, FreshCourseWithShortWords, std::move(data), count);
    std::printf("one expression line: %d tokens, %zu bytes; %d expressions added\n", kLongTokens, line.size(),
                count);
    std::printf("floor, decoded in one call:      %8.1f ms\n", decode * 1000);
    std::printf("expression import:               %8.1f ms  (%.2fx the floor)\n", import * 1000, import / decode);
}

void BenchExport(const wxString& path)
{
    std::unique_ptr<CData> data = FreshCourse();
    theData = data.get();
    for (const bool perNative : {false, true}) {
        int count = 0;
        const double exportTime = BestWallSeconds(kExportRuns, [&](Timer& timer) {
            timer.Start();
            count = ExportCsvFile(path, perNative);
            timer.Stop();
        });
        const std::string bytes = ReadFile(path);
        // Its two halves: the lines the course gives, and their bytes written.
        wxTextFile lines;
        const double build = BestWallSeconds(kExportRuns, [&](Timer& timer) {
            timer.Start();
            data->ExportLines(lines, perNative);
            timer.Stop();
        });
        const double encode = BestWallSeconds(kExportRuns, [&](Timer& timer) {
            timer.Start();
            AtomicFileWriter::Write(path, [&lines](wxOutputStream& out) { return WriteTextLines(out, lines); });
            timer.Stop();
        });
        // The floors: the same bytes written the same safe way, and plainly.
        const double atomic = BestWallSeconds(kExportRuns, [&](Timer& timer) {
            timer.Start();
            AtomicFileWriter::Write(path, [&bytes](wxOutputStream& out) {
                return out.Write(bytes.data(), bytes.size()).LastWrite() == bytes.size();
            });
            timer.Stop();
        });
        const double plain = BestWallSeconds(kExportRuns, [&](Timer& timer) {
            timer.Start();
            WriteFile(path, bytes);
            timer.Stop();
        });
        std::printf("export, %s: %d lines, %zu bytes\n", perNative ? "one line per entry" : "one line per word",
                    count, bytes.size());
        std::printf("  write the bytes plainly:       %8.1f ms\n", plain * 1000);
        std::printf("  write the bytes atomically:    %8.1f ms\n", atomic * 1000);
        std::printf("  CData::ExportLines alone:      %8.1f ms\n", build * 1000);
        std::printf("  its lines encoded and written: %8.1f ms\n", encode * 1000);
        std::printf("  export:                        %8.1f ms  (%.2fx the atomic write, %.2fx the plain one)\n",
                    exportTime * 1000, exportTime / atomic, exportTime / plain);
    }
    theData = nullptr;
}

} // namespace

// With the argument "import" or "export" only that half runs.
int main(int argc, char** argv)
{
    const std::string only = argc > 1 ? argv[1] : "";
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;

    const wxString folder = wxFileName::CreateTempFileName("csvbench");
    wxRemoveFile(folder);
    wxMkdir(folder);
    const wxString importPath = folder + "/expressions.csv";
    const wxString exportPath = folder + "/export.csv";
    if (only != "export") {
        BenchImport(importPath);
        BenchLongExpression(importPath);
    }
    if (only != "import")
        BenchExport(exportPath);
    for (const wxString& path : {importPath, exportPath}) {
        if (wxFileExists(path))
            wxRemoveFile(path);
    }
    wxRmdir(folder);
    return 0;
}
