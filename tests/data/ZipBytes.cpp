/*
 * Builds zip archives in memory for tests and reads one back from a file. Each maker writes
 * through a zip stream into a memory stream, closes it and only then copies the bytes out, because
 * closing writes the directory at the end of the archive, without which it is not complete.
 */
#include "tests/data/ZipBytes.h"

#include "tests/support/TempHome.h"

#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <memory>

std::string MakeZip(const std::string& content, const wxString& entryName, bool stored)
{
    wxMemoryOutputStream memory;
    {
        wxZipOutputStream zip(memory);
        // Not deleted here: PutNextEntry takes ownership. The method has to be set before that
        // call, which begins the entry with it.
        auto* entry = new wxZipEntry(entryName);
        if (stored)
            entry->SetMethod(wxZIP_METHOD_STORE);
        zip.PutNextEntry(entry);
        zip.Write(content.data(), content.size());
        zip.Close();
    }
    std::string bytes(memory.GetLength(), '\0');
    memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

namespace {

std::string Bytes(wxMemoryOutputStream& memory)
{
    std::string bytes(memory.GetLength(), '\0');
    memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

} // namespace

std::string MakeZipOf(const std::vector<ZipEntryBytes>& entries)
{
    wxMemoryOutputStream memory;
    {
        wxZipOutputStream zip(memory);
        for (const ZipEntryBytes& entry : entries) {
            // A name ending in a slash makes a directory, and its content is not written.
            if (entry.name.EndsWith("/")) {
                zip.PutNextDirEntry(entry.name);
                continue;
            }
            zip.PutNextEntry(entry.name);
            zip.Write(entry.content.data(), entry.content.size());
        }
        zip.Close();
    }
    return Bytes(memory);
}

std::string MakeZipOfRepeats(const std::string& head, const std::string& block, size_t count,
                             const std::string& tail)
{
    wxMemoryOutputStream memory;
    {
        wxZipOutputStream zip(memory);
        zip.PutNextEntry("data.txt");
        zip.Write(head.data(), head.size());
        // Writing the block again and again keeps a huge text from ever being in memory whole.
        for (size_t i = 0; i < count; ++i)
            zip.Write(block.data(), block.size());
        zip.Write(tail.data(), tail.size());
        zip.Close();
    }
    return Bytes(memory);
}

std::string MakeEmptyZip()
{
    wxMemoryOutputStream memory;
    {
        wxZipOutputStream zip(memory);
        zip.Close();
    }
    std::string bytes(memory.GetLength(), '\0');
    memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

ZipContent ReadZip(const wxString& path)
{
    ZipContent result;
    const std::string file = ReadBytes(path);
    // The stream reads from file without copying it, so file has to outlive both streams.
    wxMemoryInputStream memory(file.data(), file.size());
    wxZipInputStream zip(memory);
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry())) {
        // Later entries are only counted; name and bytes are the first one's.
        if (result.entryCount++ > 0)
            continue;
        result.name = entry->GetName();
        char block[4096];
        while (zip.Read(block, sizeof block).LastRead() > 0)
            result.bytes.append(block, zip.LastRead());
    }
    return result;
}
