#include "data/CourseFileReader.h"
#include "data/DeflatedZipStream.h"
#include "data/ZipLineWriter.h"
#include "data/engine/LineWriter.h"
#include "tests/data/CourseDump.h"
#include "tests/data/ZipBytes.h"
#include "tests/support/DataTest.h"

#include <wx/ffile.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <cstdlib>
#include <memory>
#include <random>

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
    // the line writer hands them over.
    bool Write(const std::string& content, size_t chunkBytes, bool seekable, size_t piece = 1 << 20)
    {
        wxFFileOutputStream file(ArchivePath(), "wb");
        ForwardOnlyOutput forward(file);
        wxOutputStream& out = seekable ? static_cast<wxOutputStream&>(file) : forward;
        DeflatedZipStream zip(out, "data.txt", chunkBytes);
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
        size_t chunkBytes;
        size_t piece;
    };
    const std::vector<Case> cases = {
        {"empty", "", 1 << 16, 1 << 20},
        {"one chunk", "O\nFhaus\nNhouse\nl1\nr3\nw0\n", 1 << 16, 1 << 20},
        {"a chunk a byte", "O\nFhaus\nNhouse\nl1\nr3\nw0\nFdům\n", 1, 1},
        {"many chunks", CourseLikeText(700000, 1), 1 << 16, 4096},
        {"whole chunks", CourseLikeText(4 << 16, 2), 1 << 16, 1 << 16},
        {"stored chunks", Noise(300000, 3), 1 << 16, 100000},
        {"stored and deflated", Noise(70000, 4) + CourseLikeText(200000, 5) + Noise(9, 6), 1 << 15, 5000},
        {"the default chunk", CourseLikeText(DeflatedZipStream::DefaultChunkBytes + 1000, 7),
         DeflatedZipStream::DefaultChunkBytes, 1 << 20},
    };
    for (const Case& c : cases) {
        for (bool seekable : {true, false}) {
            const std::string what = std::string(c.what) + (seekable ? "" : ", sizes after the data");
            ASSERT_TRUE(Write(c.content, c.chunkBytes, seekable, c.piece)) << what;
            const ZipRead read = ReadWithToolkit(ArchivePath());
            EXPECT_EQ(read.entries, 1) << what;
            EXPECT_EQ(read.name, "data.txt") << what;
            EXPECT_TRUE(read.checked) << what;
            EXPECT_TRUE(read.bytes == c.content) << what << ": " << read.bytes.size() << " bytes";
            EXPECT_TRUE(UnzipTests(ArchivePath())) << what;
        }
    }
}

TEST_F(DeflatedZip, CompressesAsTheFileSizeAims)
{
    // Within 15 % of zlib's level 6, the toolkit's default.
    const std::string text = CourseLikeText(3 << 20, 8);
    ASSERT_TRUE(Write(text, DeflatedZipStream::DefaultChunkBytes, true));
    const std::string zlib6 = MakeZip(text);
    EXPECT_LE(ReadBytes(ArchivePath()).size(), zlib6.size() * 115 / 100);
}

TEST_F(DeflatedZip, CourseReaderReadsACourseOfManyChunks)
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
        ASSERT_TRUE(ZipLineWriter::Write(file, "data.txt", [&](LineWriter& out) { data->WriteCourseLines(out); },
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
