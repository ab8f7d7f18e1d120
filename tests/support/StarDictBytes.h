#pragma once

#include <wx/ffile.h>
#include <wx/mstream.h>
#include <wx/string.h>
#include <wx/zstream.h>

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

inline bool WriteFile(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(bytes.data(), bytes.size()) == bytes.size() && file.Close();
}

} // namespace StarDictBytes
