/*
 * Checks how CSV reading and importing cope with files that are huge, hold bytes that are no valid
 * text, or use overlong UTF-8. The tests write hostile.csv in the test's home folder, run an
 * import or a CsvFile on it, and compare the count or status with what the case expects. Where an
 * import must refuse the file, the course is dumped before and after, and the two dumps must
 * match. Memory is judged by the growth of the process peak, so a file is made first and the peak
 * reset just before the measured call.
 */
#include "dictionary/core/CsvExpressionImport.h"
#include "dictionary/core/CsvFile.h"
#include "dictionary/core/CsvSpellingImport.h"
#include "dictionary/core/CsvWordImport.h"
#include "tests/data/CourseDump.h"
#include "tests/support/DataTest.h"
#include "tests/support/ProcessMemory.h"

#include <wx/file.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr size_t MiB = size_t(1) << 20;

class CsvHostileFile : public DataTest
{
protected:
    wxString Path() const { return home.Path() + "/hostile.csv"; }

    // A file written in blocks, so that making it leaves no mark on the peak.
    static bool WriteRepeated(const wxString& path, const std::string& head, const std::string& block, size_t times,
                              const std::string& tail)
    {
        wxFile file(path, wxFile::write);
        bool written = file.IsOpened() && file.Write(head.data(), head.size()) == head.size();
        // A failed open or a short write leaves written false, which ends the loop and skips the
        // tail, so a partly written file is reported as not made.
        for (size_t i = 0; written && i < times; ++i)
            written = file.Write(block.data(), block.size()) == block.size();
        return written && file.Write(tail.data(), tail.size()) == tail.size();
    }

    static std::string Letters(size_t size)
    {
        std::string block(size, 'x');
        // Spaces at 0, 16, 32 and so on leave runs of 15 letters. A MiB is a multiple of 16, so
        // joined blocks keep the pattern, and with no separator, quote or line end in them they
        // stay one field.
        for (size_t i = 0; i < size; i += 16)
            block[i] = ' ';
        return block;
    }
};

} // namespace

TEST_F(CsvHostileFile, ImportsInBoundedMemoryOrRefusesTheFile)
{
    struct Case
    {
        const char* what;
        std::function<bool(const wxString&)> make;
        int count;      // -1: refused with the error box
        double peakMiB; // the import's own peak memory at most
    };
    // The two files of 48 MiB differ in the separator. Without one the line has no second field
    // and counts 0; with one it gives a word and counts 1. Both may take 96 MiB, twice the size of
    // the file.
    const std::vector<Case> cases = {
        {"a file far too big to be held (4 TiB, sparse)",
         [](const wxString& path) {
             std::error_code error;
             // Only an existing file can be resized, which is why the test writes an empty one
             // before calling make. The shift needs the 64-bit operand, as 4 << 40 does not fit
             // into 32 bits.
             std::filesystem::resize_file(path.utf8_string(), uint64_t(4) << 40, error);
             return !error;
         },
         -1, 16},
        {"one line of 48 MiB, one field",
         [](const wxString& path) { return WriteRepeated(path, "", Letters(MiB), 48, "\n"); }, 0, 2 * 48},
        {"one line of 48 MiB: a word and its translation of 24 MiB each",
         [](const wxString& path) { return WriteRepeated(path, "", Letters(MiB), 24, ";" + Letters(24 * MiB)); }, 1,
         2 * 48},
    };
    for (const Case& c : cases) {
        Restart();
        ui.messages.clear();
        // Something must be in the course beforehand, or a refused import that emptied it would go
        // unnoticed.
        Native(Word("kept"), "before");
        const std::string before = DumpCourse(*data);
        ASSERT_TRUE(WriteBytes(Path(), "")) << c.what;
        ASSERT_TRUE(c.make(Path())) << c.what;
        // Must come after make: the last case builds strings of 24 MiB and more, which would
        // otherwise raise the peak and hide what the import takes.
        ResetPeak();
        const double start = PeakMiB();
        EXPECT_EQ(ImportCsvWords(Path(), CsvCharset::Utf8, CsvChoices()), c.count) << c.what;
        EXPECT_LE(PeakMiB() - start, c.peakMiB) << c.what;
        if (c.count < 0) {
            ASSERT_EQ(ui.messages.size(), 1u) << c.what;
            EXPECT_EQ(ui.messages[0].text, "Can not read file (" + Path() + ")") << c.what;
            EXPECT_EQ(ui.messages[0].caption, "Error") << c.what;
            EXPECT_EQ(DumpCourse(*data), before) << c.what;
        } else {
            EXPECT_TRUE(ui.messages.empty()) << c.what;
        }
        wxRemoveFile(Path());
    }
}

TEST_F(CsvHostileFile, TheFirstLinesAreReadWithoutTheRest)
{
    // What follows the lines asked for is neither held nor checked: a bad
    // byte there, or a file too big to read whole.
    std::string lines;
    // Even lines end in a lone return and odd ones in a return and line feed, so both endings must
    // count as one line each. The twelfth, w11, ends in both characters, right before the bad byte
    // of the first case.
    for (int i = 0; i < 12; ++i)
        lines += "w" + std::to_string(i) + (i % 2 ? "\r\n" : "\r");
    struct Case
    {
        const char* what;
        std::string bytes;
        size_t lines;
        size_t gives; // lines; 0: refused
        bool wholeReads;
    };
    const std::vector<Case> cases = {
        {"a bad byte after the lines", lines + "\xFF\n", 12, 12, false},
        {"fewer lines asked for", lines + "\xFF\n", 3, 3, false},
        {"a return and its line feed across the cut", "a\r\nb\r\n\xFF", 2, 2, false},
        {"fewer lines than asked for", "a\nb", 10, 2, true},
        {"the bad byte within the lines", "a\n\xFF\nc\n", 2, 0, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteBytes(Path(), c.bytes));
        CsvFile file;
        const CsvFile::Status status = file.ReadFirstLines(Path(), CsvCharset::Utf8, c.lines);
        EXPECT_EQ(status, c.gives ? CsvFile::Status::Read : CsvFile::Status::Unreadable) << c.what;
        size_t count = 0;
        // Lines are asked for only after a successful read; a refused file keeps count at 0, which
        // is what gives holds for it.
        while (status == CsvFile::Status::Read && file.NextLine())
            ++count;
        EXPECT_EQ(count, c.gives) << c.what;
        // The same object then reads the whole file, where a bad byte behind the lines asked for
        // does matter.
        EXPECT_EQ(file.Read(Path(), CsvCharset::Utf8) == CsvFile::Status::Read, c.wholeReads) << c.what;
    }

    // A first line of 24 MiB is held, read once into room of its size, and
    // nothing after it.
    ASSERT_TRUE(WriteRepeated(Path(), "", Letters(MiB), 24, ";x\nnext\n"));
    ResetPeak();
    const double start = PeakMiB();
    CsvFile file;
    ASSERT_EQ(file.ReadFirstLines(Path(), CsvCharset::Utf8, 1), CsvFile::Status::Read);
    // The line held is 24 MiB, so 48 MiB leaves room for one more copy of it.
    EXPECT_LE(PeakMiB() - start, 2 * 24);
}

// The fourth file has its bad form on the second line: E0 9F BF spells U+07FF in three bytes where
// two are enough. The first literal is split after \xBB because the b that follows would be read
// as another hex digit.
TEST_F(CsvHostileFile, OverlongUtf8IsRefusedByEveryImport)
{
    // Overlong forms of a line feed and of ';' would cut the file where its
    // writer put none; the toolkit's UTF-8 decodes them, UTF-8 does not.
    const std::string files[] = {
        "a\xE0\x80\xBB" "b;x\n",
        "the red\xE0\x80\x8Ahouse;y\n",
        "the red house;\xF0\x80\x80\xBB\n",
        "the red house;z\n\xE0\x9F\xBF\n",
        "\xC0\xBB;q\n",
    };
    using Import = int (*)(const wxString&, CsvCharset, const CsvChoices&);
    const Import imports[] = {ImportCsvWords, ImportCsvExpressions, ImportCsvSpellings};
    for (const CsvCharset charset : {CsvCharset::Utf8, CsvCharset::Local}) {
        for (const std::string& bytes : files) {
            for (const Import import : imports) {
                Restart();
                ui.messages.clear();
                // These words let a wrongly decoded file do harm that shows: the first one would
                // become a;b;x, whose first field is a word of the course.
                for (const char* word : {"a", "the", "red", "house"})
                    Word(word);
                const std::string before = DumpCourse(*data);
                ASSERT_TRUE(WriteBytes(Path(), bytes));
                EXPECT_EQ(import(Path(), charset, CsvChoices()), -1) << bytes;
                ASSERT_EQ(ui.messages.size(), 1u) << bytes;
                EXPECT_EQ(ui.messages[0].text, "Can not read file (" + Path() + ")") << bytes;
                EXPECT_EQ(DumpCourse(*data), before) << bytes;
            }
            CsvFile file;
            // Ten lines cover each of these files whole, so the second line of the fourth is
            // checked too.
            EXPECT_EQ(file.ReadFirstLines(Path(), charset, 10), CsvFile::Status::Unreadable) << bytes;
        }
    }
}
