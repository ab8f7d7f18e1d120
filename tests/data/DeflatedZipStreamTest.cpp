#include "data/CourseFileReader.h"
#include "data/DeflatedZipStream.h"
#include "data/ZipLineWriter.h"
#include "data/engine/LineWriter.h"
#include "dictionary/core/StarDictImport.h"
#include "tests/data/CourseDump.h"
#include "tests/data/ZipBytes.h"
#include "tests/support/DataTest.h"
#include "tests/support/StringOutput.h"

#include <wx/ffile.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <cstdlib>
#include <memory>
#include <random>

#include <sys/mman.h>

namespace {

// Lines of words that repeat now and then, as a course's do.
std::string CourseLikeText(size_t bytes, uint32_t seed)
{
    static const char* const words[] = {"haus", "Übersetzung", "kočka", "日本", "été", "dog", "l1", "r0", "w3"};
    std::mt19937 random(seed);
    std::string text = "O\n";
    while (text.size() < bytes) {
        text += "FNEGlrw"[random() % 7];
        for (unsigned k = 0, n = 1 + random() % 5; k < n; ++k)
            text += std::string(words[random() % 9]) + std::to_string(random() % 500) + ' ';
        text += '\n';
    }
    text.resize(bytes);
    return text;
}

// Bytes that do not compress: the deflater stores them as they are.
std::string Noise(size_t bytes, uint32_t seed)
{
    std::mt19937 random(seed);
    std::string text(bytes, '\0');
    for (char& c : text)
        c = static_cast<char>(random());
    return text;
}

// A stream over a file that cannot seek, as a pipe: the sizes then follow the data.
class ForwardOnlyOutput : public wxOutputStream
{
public:
    explicit ForwardOnlyOutput(wxOutputStream& to) : m_to(to) {}

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        m_to.Write(buffer, size);
        return m_to.LastWrite();
    }

private:
    wxOutputStream& m_to;
};

struct ZipRead
{
    std::string bytes;
    wxString name;
    int entries = 0;
    bool checked = false; // read to its end with the checksum right
};

ZipRead ReadWithToolkit(const wxString& path)
{
    ZipRead read;
    wxFFileInputStream file(path, "rb");
    wxZipInputStream zip(file);
    bool first = true;
    while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()}) {
        ++read.entries;
        if (!first)
            continue;
        first = false;
        read.name = entry->GetInternalName();
        std::vector<char> block(1 << 16);
        while (zip.Read(block.data(), block.size()).LastRead() > 0)
            read.bytes.append(block.data(), zip.LastRead());
        read.checked = zip.GetLastError() == wxSTREAM_EOF;
    }
    return read;
}

bool UnzipTests(const wxString& path)
{
    const std::string command = "unzip -tqq '" + path.utf8_string() + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

class DeflatedZip : public DataTest
{
protected:
    wxString ArchivePath() { return home.Path() + "/archive.zip"; }

    // Writes content into a new archive, in pieces of the given size as
    // the line writer hands them over, through a buffer of bufferBytes.
    bool Write(const std::string& content, size_t bufferBytes, bool seekable = true, size_t piece = 1 << 20)
    {
        wxFFileOutputStream file(ArchivePath(), "wb");
        ForwardOnlyOutput forward(file);
        wxOutputStream& out = seekable ? static_cast<wxOutputStream&>(file) : forward;
        DeflatedZipStream zip(out, "data.txt", 0, bufferBytes);
        for (size_t at = 0; at < content.size(); at += piece)
            zip.Write(content.data() + at, std::min(piece, content.size() - at));
        return zip.Finish() && file.IsOk();
    }
};

} // namespace

TEST_F(DeflatedZip, EveryReaderGetsTheContentBack)
{
    struct Case
    {
        const char* what;
        std::string content;
        size_t bufferBytes;
        size_t piece;
    };
    const std::vector<Case> cases = {
        {"empty", "", 1 << 16, 1 << 20},
        {"short", "O\nFhaus\nNhouse\nl1\nr3\nw0\n", 1 << 16, 1 << 20},
        {"a buffer of a byte, a byte at a time", "O\nFhaus\nNhouse\nl1\nr3\nw0\nFdům\n", 1, 1},
        {"many buffers", CourseLikeText(700000, 1), 1 << 12, 4096},
        {"pieces of the buffer's size", CourseLikeText(4 << 16, 2), 1 << 16, 1 << 16},
        {"pieces a byte over it", CourseLikeText(4 << 16, 9), 1 << 16, (1 << 16) + 1},
        {"incompressible", Noise(300000, 3), 1 << 16, 100000},
        {"incompressible and not", Noise(70000, 4) + CourseLikeText(200000, 5) + Noise(9, 6), 1 << 15, 5000},
        {"the default buffer", CourseLikeText(3 * DeflatedZipStream::DefaultBufferBytes + 1000, 7),
         DeflatedZipStream::DefaultBufferBytes, 1 << 20},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Write(c.content, c.bufferBytes, true, c.piece)) << c.what;
        const ZipRead read = ReadWithToolkit(ArchivePath());
        EXPECT_EQ(read.entries, 1) << c.what;
        EXPECT_EQ(read.name, "data.txt") << c.what;
        EXPECT_TRUE(read.checked) << c.what;
        EXPECT_TRUE(read.bytes == c.content) << c.what << ": " << read.bytes.size() << " bytes";
        EXPECT_TRUE(UnzipTests(ArchivePath())) << c.what;
    }
}

// The sizes go back into the local header: a target that cannot seek is
// refused rather than given an archive without them.
TEST_F(DeflatedZip, ATargetThatCannotSeekIsRefused)
{
    EXPECT_FALSE(Write("O\nFhaus\n", 1 << 16, false));
}

// The archive's sizes have 32 bits, and 0xFFFFFFFF stands for a ZIP64
// record: a content of that size is refused as it comes, before any of it
// is deflated.
TEST_F(DeflatedZip, AContentOverTheSizesOfTheArchiveIsRefused)
{
    const size_t size = 0xFFFFFFFFu;
    // Pages that are never touched: no memory is taken.
    void* pages = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    wxFFileOutputStream file(ArchivePath(), "wb");
    DeflatedZipStream zip(file, "data.txt");
    EXPECT_EQ(zip.Write("O\n", 2).LastWrite(), 2u);
    EXPECT_FALSE(zip.TooLarge());
    EXPECT_EQ(zip.Write(pages, size - 2).LastWrite(), 0u);
    EXPECT_TRUE(zip.TooLarge());
    EXPECT_FALSE(zip.Finish());
    munmap(pages, size);
}

TEST_F(DeflatedZip, CompressesAsTheFileSizeAims)
{
    // Within 15 % of zlib's level 6, the toolkit's default, on a real
    // dictionary's course: text of made-up words and numbers at random
    // compresses worse than any course does.
    const wxString index = "/usr/share/stardict/dic/czech-cizi.idx";
    ASSERT_TRUE(wxFileExists(index)) << "stardict-czech is not installed"; // scripts/test installs it
    ASSERT_TRUE(StarDictImport(StarDictOptions()).ImportFiles(index));
    StringOutput lines;
    {
        LineWriter writer(lines);
        data->WriteCourseLines(writer);
        ASSERT_TRUE(writer.Finish());
    }
    ASSERT_GT(lines.bytes.size(), 1000000u);
    ASSERT_TRUE(Write(lines.bytes, DeflatedZipStream::DefaultBufferBytes));
    const std::string zlib6 = MakeZip(lines.bytes);
    EXPECT_LE(ReadBytes(ArchivePath()).size(), zlib6.size() * 115 / 100);
}

TEST_F(DeflatedZip, CourseReaderReadsACourseOfManyBuffers)
{
    for (int i = 0; i < 3000; ++i) {
        const int word = Word(wxString::Format("word %d", i), i % 3 ? "" : wxString::Format("spell %d", i));
        Native(word, wxString::Format("native %d", i * 7919), i % 2 == 0);
        data->AddExpression(word, ToUtf8(wxString::Format("an expression %d", i)), i % 5 ? "its translation" : "");
        data->SetWordGroup(word, ToUtf8(wxString::Format("group %d", i % 17)), true);
    }
    const std::string before = DumpCourse(*data);
    {
        wxFFileOutputStream file(ArchivePath(), "wb");
        ASSERT_TRUE(ZipLineWriter::Write(file, "data.txt", [&](LineWriter& out) { data->WriteCourseLines(out); }, 0,
                                         4096));
    }
    Restart();
    {
        wxFFileInputStream file(ArchivePath(), "rb");
        CourseFileReader reader(data->FileTarget());
        EXPECT_TRUE(reader.ReadArchive(file));
    }
    EXPECT_EQ(DumpCourse(*data), before);
    EXPECT_TRUE(ReadWithToolkit(ArchivePath()).checked);
}
