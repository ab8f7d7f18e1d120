#pragma once

#include <wx/ffile.h>
#include <wx/mstream.h>
#include <wx/string.h>
#include <wx/zstream.h>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Builds StarDict index and article bytes for tests.
namespace StarDictBytes {

inline void AppendNumber(std::string& out, uint32_t n)
{
    out += char(n >> 24);
    out += char(n >> 16);
    out += char(n >> 8);
    out += char(n);
}

// One index entry: the headword bytes as given, its 0 byte, offset and size.
inline void AppendEntry(std::string& index, const std::string& headword, uint32_t offset, uint32_t size)
{
    index += headword;
    index += '\0';
    AppendNumber(index, offset);
    AppendNumber(index, size);
}

struct Article
{
    std::string headword;
    std::string text;
};

// A dictionary whose articles are stored one after the other in index order.
inline void Build(const std::vector<Article>& entries, std::string& index, std::string& articles)
{
    for (const Article& e : entries) {
        AppendEntry(index, e.headword, uint32_t(articles.size()), uint32_t(e.text.size()));
        articles += e.text;
    }
}

inline std::string Gzip(const std::string& bytes)
{
    wxMemoryOutputStream memory;
    {
        wxZlibOutputStream zip(memory, -1, wxZLIB_GZIP);
        zip.Write(bytes.data(), bytes.size());
    }
    std::string out(memory.GetSize(), '\0');
    memory.CopyTo(&out[0], out.size());
    return out;
}

// Where the fields of the random-access table lie in a file from Dictzip.
constexpr size_t RaVersion = 16;
constexpr size_t RaChunkLength = 18;
constexpr size_t RaCount = 20;
constexpr size_t RaSizes = 22;

inline void PutLittle16(std::string& out, size_t at, unsigned n)
{
    out[at] = char(n & 0xff);
    out[at + 1] = char(n >> 8);
}

inline void AppendLittle32(std::string& out, uint32_t n)
{
    for (int i = 0; i < 4; ++i)
        out += char((n >> (8 * i)) & 0xff);
}

// The gzip header with the random-access field for chunks of these
// compressed sizes, the deflate data, and the trailer.
inline std::string DictzipFile(const std::vector<unsigned>& sizes, unsigned chunkLength, const std::string& body,
                               uint32_t crc, uint64_t length)
{
    std::string file = std::string("\x1f\x8b\x08\x04\0\0\0\0\0\x03", 10);
    const size_t field = 6 + 2 * sizes.size();
    file.reserve(file.size() + 6 + field + body.size() + 8);
    file.append(2 + 4 + field, '\0'); // XLEN, then the field with its id and length
    PutLittle16(file, 10, unsigned(4 + field));
    file[12] = 'R';
    file[13] = 'A';
    PutLittle16(file, 14, unsigned(field));
    PutLittle16(file, RaVersion, 1);
    PutLittle16(file, RaChunkLength, chunkLength);
    PutLittle16(file, RaCount, unsigned(sizes.size()));
    for (size_t i = 0; i < sizes.size(); ++i)
        PutLittle16(file, RaSizes + 2 * i, sizes[i]);
    file += body;
    AppendLittle32(file, crc);
    AppendLittle32(file, uint32_t(length));
    return file;
}

// A dictzip file as the dictzip tool writes it: a gzip header whose extra
// field "RA" lists the chunk length and each chunk's compressed size; every
// chunk deflated with a full flush, so it inflates alone; the final empty
// block outside the chunks; the gzip trailer.
inline std::string Dictzip(const std::string& bytes, unsigned chunkLength = 58315, int level = 6)
{
    z_stream z{};
    deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string body;
    std::vector<unsigned> sizes;
    std::vector<unsigned char> out(deflateBound(&z, chunkLength) + 64);
    auto run = [&](const char* in, size_t size, int flush) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in));
        z.avail_in = uInt(size);
        size_t made = 0;
        do {
            z.next_out = out.data();
            z.avail_out = uInt(out.size());
            deflate(&z, flush);
            made += out.size() - z.avail_out;
            body.append(reinterpret_cast<const char*>(out.data()), out.size() - z.avail_out);
        } while (z.avail_out == 0);
        return made;
    };
    for (size_t at = 0; at < bytes.size(); at += chunkLength)
        sizes.push_back(unsigned(run(bytes.data() + at, std::min<size_t>(chunkLength, bytes.size() - at), Z_FULL_FLUSH)));
    run(nullptr, 0, Z_FINISH);
    deflateEnd(&z);
    return DictzipFile(sizes, chunkLength, body, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()),
                                                                 uInt(bytes.size()))),
                       uint64_t(bytes.size()));
}

// A dictzip file of count chunks, each the same chunk of text: gigabytes of
// data in a few MB, cheaply made.
inline std::string RepeatedDictzip(const std::string& chunk, unsigned count)
{
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    std::vector<unsigned char> out(deflateBound(&z, uLong(chunk.size())) + 64);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.data()));
    z.avail_in = uInt(chunk.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FULL_FLUSH);
    const std::string block(reinterpret_cast<const char*>(out.data()), out.size() - z.avail_out);
    deflateEnd(&z);
    std::string body;
    body.reserve(block.size() * count + 2);
    const uLong chunkCrc = crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), uInt(chunk.size()));
    uLong crc = crc32(0, Z_NULL, 0);
    for (unsigned i = 0; i < count; ++i) {
        body += block;
        crc = crc32_combine(crc, chunkCrc, z_off_t(chunk.size()));
    }
    body += std::string("\x03\0", 2); // the final empty block
    return DictzipFile(std::vector<unsigned>(count, unsigned(block.size())), unsigned(chunk.size()), body,
                       uint32_t(crc), uint64_t(chunk.size()) * count);
}

// A gzip file of mebibytes MiB of zeros, made cheaply: one fully flushed
// deflate block of a MiB of zeros, repeated.
inline std::string GzipZeros(uint64_t mebibytes)
{
    const std::string zeros(size_t(1) << 20, '\0');
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    std::vector<unsigned char> out(deflateBound(&z, uLong(zeros.size())) + 64);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
    z.avail_in = uInt(zeros.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FULL_FLUSH);
    const std::string block(reinterpret_cast<const char*>(out.data()), out.size() - z.avail_out);
    deflateEnd(&z);

    std::string file = std::string("\x1f\x8b\x08\0\0\0\0\0\0\x03", 10);
    file.reserve(size_t(block.size() * mebibytes + 32));
    const uLong blockCrc = crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), uInt(zeros.size()));
    uLong crc = crc32(0, Z_NULL, 0);
    for (uint64_t i = 0; i < mebibytes; ++i) {
        file += block;
        crc = crc32_combine(crc, blockCrc, z_off_t(zeros.size()));
    }
    file += std::string("\x03\0", 2); // the final empty block
    AppendLittle32(file, uint32_t(crc));
    AppendLittle32(file, uint32_t(mebibytes << 20));
    return file;
}

inline bool WriteFile(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(bytes.data(), bytes.size()) == bytes.size() && file.Close();
}

} // namespace StarDictBytes
