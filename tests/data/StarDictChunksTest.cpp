/*
 * Checks the reading of compressed article files: the readable forms give the same course as the
 * plain file, damaged or oversized ones are refused with the course unchanged, and memory and work
 * stay within bounds. The first two tests mostly import whole dictionaries, the later ones go
 * below the import to the article store, the index and the chunk reader. Files are written to the
 * fixture's folder and then read by path. Memory is measured as the growth of the peak, so the
 * peak is reset and noted right before the step that counts.
 */
#include "dictionary/core/StarDictArticles.h"
#include "dictionary/core/StarDictChunks.h"
#include "dictionary/core/StarDictImport.h"
#include "dictionary/core/StarDictIndex.h"
#include "tests/data/CourseDump.h"
#include "tests/support/DataTest.h"
#include "tests/support/StarDictBytes.h"
#include "tests/support/ProcessMemory.h"

#include <wx/filename.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

using StarDictBytes::AppendEntry;

namespace {

// Articles of one to a few hundred bytes in several lines, stored in another
// order than the index's; some entries share an article, one reads to the
// end.
void Articles(std::string& index, std::string& articles)
{
    // These and the three entries added at the end make the 303 that the import has to count.
    constexpr int Count = 300;
    std::vector<std::string> texts(Count);
    for (int i = 0; i < Count; ++i) {
        texts[i] = "[s" + std::to_string(i) + "]\n";
        // One to seven lines with tails of 0 to 59 letters. Entry 5 gets six lines, each with a
        // tail of five letters, from "aaaaa" to "fffff", as 5 * 13 % 60 is 5.
        for (int line = 0; line < i % 7 + 1; ++line)
            texts[i] += "w" + std::to_string(i) + "l" + std::to_string(line) + ", other " +
                        std::string(size_t(i * 13 % 60), 'a' + char(line)) + "\n";
    }
    std::vector<int> order(Count);
    std::iota(order.begin(), order.end(), 0);
    // The seed is fixed, so repeated runs store the articles in the same order.
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    std::vector<uint32_t> offsets(Count);
    for (int i : order) {
        // Noted by entry number while the texts go in shuffled, so that the index can be written
        // in entry order afterwards.
        offsets[i] = uint32_t(articles.size());
        articles += texts[i];
    }
    for (int i = 0; i < Count; ++i)
        AppendEntry(index, "h" + std::to_string(i), offsets[i], uint32_t(texts[i].size()));
    AppendEntry(index, "shared", offsets[5], uint32_t(texts[5].size()));
    // Covers bytes 100 to 3099 whatever articles lie there. In chunks of 257 bytes that is at
    // least twelve chunks for one read.
    AppendEntry(index, "across", 100, 3000);
    AppendEntry(index, "rest", uint32_t(articles.size() - 500), 500);
}

class StarDictChunksTest : public DataTest
{
protected:
    // The application folder without a separator at its end, so that "/d" can be put after it.
    wxString Folder() const { return wxFileName::DirName(home.AppFolder()).GetPath(); }
};

} // namespace

TEST_F(StarDictChunksTest, CompressedFilesReadAsThePlainOneOrChangeNothing)
{
    std::string index, articles;
    Articles(index, articles);
    const wxString base = Folder() + "/d";
    ASSERT_TRUE(StarDictBytes::WriteFile(base + ".idx", index));
    ASSERT_TRUE(StarDictBytes::WriteFile(base + ".dict", articles));
    StarDictImport plain{StarDictOptions()};
    ASSERT_TRUE(plain.ImportFiles(base + ".idx"));
    const std::string expected = DumpCourse(*data);
    const int count = plain.GetCount();
    ASSERT_EQ(count, 303);
    // With both files present the plain one would be read, and the compressed variants below would
    // not be opened at all.
    ASSERT_TRUE(wxRemoveFile(base + ".dict"));

    using namespace StarDictBytes;
    // Small chunks, so that many articles cross chunk boundaries.
    const std::string packed = Dictzip(articles, 257);
    // The changes below write into the first sizes of the chunk table, two bytes each, so at least
    // four of them must be there.
    ASSERT_GT(packed.size(), RaSizes + 8);
    // Gives a copy with one 16-bit header field replaced; packed itself stays whole for the other
    // rows.
    auto patched = [&](size_t at, unsigned value) {
        std::string bytes = packed;
        PutLittle16(bytes, at, value);
        return bytes;
    };
    // Rounded up, as a last chunk that is not full counts too: 514 bytes make two chunks, 515 make
    // three.
    const unsigned chunks = unsigned((articles.size() + 256) / 257);
    const size_t firstChunk = RaSizes + 2 * chunks; // where the deflate data starts
    std::string damagedChunk = packed;
    damagedChunk[firstChunk + 3 * 150] ^= 0x5a;
    std::string badSum = packed;
    // The gzip trailer is four bytes of checksum and four of length, so the sixth byte from the
    // end belongs to the checksum.
    badSum[badSum.size() - 6] ^= 0x01;
    std::string swapped = packed;
    // Swaps the second and third sizes, low and high byte. Their sum stays right, so the table is
    // wrong only in where the third chunk begins.
    std::swap(swapped[RaSizes + 2], swapped[RaSizes + 4]);
    std::swap(swapped[RaSizes + 3], swapped[RaSizes + 5]);
    // Two equal sizes would swap without effect, and the row would test the undamaged file once
    // more.
    ASSERT_NE(swapped, packed);
    std::string badTableAndChunk = patched(RaCount, chunks + 1);
    badTableAndChunk[firstChunk + 3 * 150] ^= 0x5a;

    const struct
    {
        const char* what;
        std::string bytes;
        bool reads;
        double peakMiB; // the most the import may add to the peak memory
    } cases[] = {
        {"dictzip of many chunks", packed, true, 16},
        {"dictzip of one chunk", Dictzip(articles), true, 16},
        {"gzip without the table", Gzip(articles), true, 16},
        // A table that does not describe the file: read as the gzip stream it is.
        {"chunk count one more", patched(RaCount, chunks + 1), true, 16},
        {"chunk count one less", patched(RaCount, chunks - 1), true, 16},
        {"chunk length halved", patched(RaChunkLength, 128), true, 16},
        {"chunk length zero", patched(RaChunkLength, 0), true, 16},
        {"version 2", patched(RaVersion, 2), true, 16},
        {"first chunk past the end", patched(RaSizes, 65535), true, 16},
        {"two sizes swapped", swapped, true, 16},
        // Damaged data is refused whatever the table says.
        {"damaged chunk", damagedChunk, false, 16},
        {"wrong checksum", badSum, false, 16},
        {"cut in half", packed.substr(0, packed.size() / 2), false, 16},
        {"without its trailer", packed.substr(0, packed.size() - 8), false, 16},
        {"without its last byte", packed.substr(0, packed.size() - 1), false, 16},
        {"header only", packed.substr(0, firstChunk), false, 16},
        {"bad table and damaged chunk", badTableAndChunk, false, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data->Clear();
        ui.messages.clear();
        // A refused import has to leave earlier words alone, so there must be one. A row that
        // reads starts empty, because its dump is compared with that of the plain import.
        if (!c.reads)
            Native(Word("kept"), "before");
        const std::string before = DumpCourse(*data);
        ASSERT_TRUE(WriteFile(base + ".dict.dz", c.bytes));
        ResetPeak();
        const double start = PeakMiB();
        StarDictImport import{StarDictOptions()};
        const bool read = import.ImportFiles(base + ".idx");
        // Taken before the dumps below, whose strings would count towards the peak as well.
        EXPECT_LE(PeakMiB() - start, c.peakMiB);
        EXPECT_EQ(read, c.reads);
        if (c.reads) {
            EXPECT_EQ(import.GetCount(), count);
            EXPECT_EQ(DumpCourse(*data), expected);
            EXPECT_TRUE(ui.messages.empty());
        } else {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, "Can not read file (" + base + ".dict.dz)");
            EXPECT_EQ(ui.messages[0].caption, "Error");
            EXPECT_EQ(DumpCourse(*data), before);
        }
    }
}

TEST_F(StarDictChunksTest, GzipBombIsRefusedWithoutItsSize)
{
    // Six GiB of zeros in a file of a few MB (its trailer tells), and four
    // GiB and eight MiB (its trailer gives 8 MiB); the index's thousand
    // entries spread over the first four GiB, or within the first MiB.
    const std::string bombs[] = {StarDictBytes::GzipZeros(6 << 10), StarDictBytes::GzipZeros((4 << 10) + 8)};
    // GzipZeros counts in MiB, so 6 << 10 is six GiB. The trailer keeps the length modulo 2^32,
    // which is why the larger sizes cannot be learnt from it: four GiB and eight MiB read there as
    // eight MiB.
    ASSERT_LT(bombs[0].size(), size_t(8) << 20);
    std::string spread, early;
    for (uint32_t i = 0; i < 1000; ++i) {
        // The last entry of the spread index begins at 999 * 4000000 = 3996000000, which still
        // fits in 32 bits; the last early one begins at 999000, below one MiB.
        AppendEntry(spread, "w" + std::to_string(i), i * 4000000u, 100);
        AppendEntry(early, "w" + std::to_string(i), i * 1000u, 100);
    }
    const wxString base = Folder() + "/bomb";
    // The rounds are six GiB with the spread index, then the stream with the misleading trailer
    // with the early index and with the spread one.
    for (int c = 0; c < 3; ++c) {
        const std::string* index = c == 1 ? &early : &spread;
        SCOPED_TRACE(c);
        ASSERT_TRUE(StarDictBytes::WriteFile(base + ".dict.dz", bombs[c == 0 ? 0 : 1]));
        ui.messages.clear();
        data->Clear();
        Native(Word("kept"), "before");
        const std::string before = DumpCourse(*data);
        ASSERT_TRUE(StarDictBytes::WriteFile(base + ".idx", *index));
        ResetPeak();
        const double start = PeakMiB();
        StarDictImport import{StarDictOptions()};
        EXPECT_FALSE(import.ImportFiles(base + ".idx"));
        EXPECT_LE(PeakMiB() - start, 100);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "Can not read file (" + base + ".dict.dz)");
        EXPECT_EQ(DumpCourse(*data), before);
    }

    // The same stream within the limit reads.
    ASSERT_TRUE(StarDictBytes::WriteFile(base + ".dict.dz", StarDictBytes::GzipZeros(3)));
    StarDictArticles small;
    EXPECT_EQ(small.Open(base + ".dict.dz", true), StarDictArticles::Status::Read);
    EXPECT_EQ(small.DataSize(), size_t(3) << 20);
}

TEST_F(StarDictChunksTest, OnlyWhatTheIndexNeedsIsHeld)
{
    std::string text;
    // Room for more than the 16 MiB at which the loop stops, so the text is not moved while it
    // grows.
    text.reserve(size_t(17) << 20);
    for (int i = 0; text.size() < (size_t(16) << 20); ++i)
        text += "line " + std::to_string(i) + ", " + std::to_string(i % 977) + "\n";
    const wxString zipped = Folder() + "/big.dict.dz";
    const wxString gzipped = Folder() + "/big-stream.dict.dz";
    ASSERT_TRUE(StarDictBytes::WriteFile(zipped, StarDictBytes::Dictzip(text, 58315, 1)));
    ASSERT_TRUE(StarDictBytes::WriteFile(gzipped, StarDictBytes::Gzip(text)));

    // A dictzip file is read where the articles lie, in any order.
    {
        ResetPeak();
        const double start = PeakMiB();
        StarDictArticles articles;
        ASSERT_EQ(articles.Open(zipped, true), StarDictArticles::Status::Read);
        EXPECT_EQ(articles.DataSize(), text.size());
        std::mt19937 pick(5);
        for (int i = 0; i < 300; ++i) {
            // The offset lies inside the text but the size may run past its end. The read is then
            // shortened: 100 bytes asked for ten bytes before the end give ten.
            const uint32_t offset = uint32_t(pick() % text.size());
            const uint32_t size = uint32_t(pick() % 150000);
            const char* bytes = nullptr;
            size_t length = 0;
            articles.Get(offset, size, bytes, length);
            // Compared in place: a copy of every article would be memory too.
            ASSERT_EQ(length, std::min<size_t>(size, text.size() - offset)) << offset;
            ASSERT_EQ(std::memcmp(bytes, text.data() + offset, length), 0) << offset << " " << size;
        }
        // The text is over 16 MiB and was there before the measurement, so this bound can be kept
        // only if the articles are not held whole.
        EXPECT_LE(PeakMiB() - start, 6);
    }
    // A stream is held as far as the index points.
    {
        StarDictArticles articles;
        // With an end of 1000 given, the rest of the stream is not held, and a read of 100 bytes
        // at 990 gives the ten that are left.
        ASSERT_EQ(articles.Open(gzipped, true, 1000), StarDictArticles::Status::Read);
        EXPECT_EQ(articles.DataSize(), 1000u);
        const char* bytes = nullptr;
        size_t length = 0;
        articles.Get(990, 100, bytes, length);
        EXPECT_EQ(std::string(bytes, length), text.substr(990, 10));
    }
    // The index gives that end.
    std::string index;
    AppendEntry(index, "a", 10, 5);
    AppendEntry(index, "b", 0xFFFFFFF0u, 0xFFFFFFFFu);
    AppendEntry(index, "c", 20, 5);
    // The greatest end of the entries counts, not the last one, as "c" ends at 25. The sum needs
    // 64 bits; in 32 it would wrap to 0xFFFFFFEF.
    EXPECT_EQ(StarDictIndex::ArticlesEnd(index.data(), index.size()), uint64_t(0xFFFFFFF0u) + 0xFFFFFFFFu);
    // An entry is its name, a 0 byte and two 32-bit numbers, ten bytes for "a". Eighteen bytes
    // hold that entry and part of "b", and the part is not counted, so the end is 10 + 5.
    EXPECT_EQ(StarDictIndex::ArticlesEnd(index.data(), 18), 15u);
    EXPECT_EQ(StarDictIndex::ArticlesEnd(index.data(), 0), 0u);
}

TEST_F(StarDictChunksTest, ReadsFarOutOfFileOrderInflateEachChunkOnceMore)
{
    std::string text;
    for (int i = 0; text.size() < (size_t(4) << 20); ++i)
        text += "entry " + std::to_string(i) + " of " + std::to_string(i % 1013) + "\n";
    const wxString path = Folder() + "/shuffled.dict.dz";
    ASSERT_TRUE(StarDictBytes::WriteFile(path, StarDictBytes::Dictzip(text, 58315, 1)));
    StarDictChunks chunks;
    ASSERT_TRUE(chunks.Open(path));
    std::mt19937 pick(11);
    // Each read a chunk the small cache lost: the work stays bounded however
    // many reads come.
    for (int reads = 0; reads < 20000; ++reads) {
        const uint64_t offset = pick() % text.size();
        const size_t size = pick() % 1000;
        const char* bytes = nullptr;
        size_t length = 0;
        chunks.Read(offset, size, bytes, length);
        ASSERT_EQ(length, std::min<size_t>(size, text.size() - offset));
        ASSERT_EQ(std::memcmp(bytes, text.data() + offset, length), 0) << offset;
    }
    // If each of the 20000 reads inflated a chunk of 58315 bytes, that would be about 1170 million
    // bytes. The bound of five times the text, 64 MiB and two chunks is about 88 million.
    EXPECT_LE(chunks.Inflated(), 5 * text.size() + (uint64_t(64) << 20) + 2 * 58315);
    const char* bytes = nullptr;
    size_t length = 0;
    // Five bytes are left, so the read gives these five and does not fail.
    chunks.Read(text.size() - 5, 100, bytes, length);
    EXPECT_EQ(std::string(bytes, length), text.substr(text.size() - 5));
}
