#include "data/ZipLineReader.h"

#include "data/engine/LineSplitter.h"
#include "data/engine/ReadAhead.h"

#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <memory>

namespace {

constexpr size_t BlockSize = 256 * 1024;

// The toolkit's ZIP reader needs the end-of-archive record on a stream that
// can seek; on one that cannot, it walks the entries' own headers instead.
class ForwardOnlyStream : public wxInputStream
{
public:
    explicit ForwardOnlyStream(wxInputStream& in) : m_in(in) {}

protected:
    size_t OnSysRead(void* buffer, size_t size) override
    {
        const size_t count = m_in.Read(buffer, size).LastRead();
        if (count == 0)
            m_lasterror = m_in.Eof() ? wxSTREAM_EOF : wxSTREAM_READ_ERROR;
        return count;
    }

private:
    wxInputStream& m_in;
};

struct Outcome
{
    bool found = false;          // the entry was there and its reading began
    bool complete = false;       // read whole, see ZipLineReader::Read
    bool directoryFailed = false; // the walk through the entries failed before the entry
};

// True when the open entry was read to its end within maxBytes; beyond them
// nothing more is fed.
bool FeedEntry(wxZipInputStream& zip, LineSplitter& lines, size_t maxBytes)
{
    {
        // The entry inflates on a thread of its own while its lines are read here.
        bool stopped = false;
        ReadAhead ahead(
            [&](char* buffer, size_t size) -> size_t {
                wxLogNull quiet; // logging is switched off per thread
                if (stopped)
                    return 0;
                zip.Read(buffer, size);
                stopped = !zip.IsOk();
                return zip.LastRead();
            },
            BlockSize);
        const char* bytes = nullptr;
        size_t count = 0;
        size_t total = 0;
        while (ahead.Next(bytes, count)) {
            if (count > maxBytes - total) {
                lines.Feed(bytes, maxBytes - total);
                return false;
            }
            total += count;
            lines.Feed(bytes, count);
        }
    }
    return zip.GetLastError() == wxSTREAM_EOF && !lines.HasBytesAfterLastLine() && !lines.CutLongLine();
}

// wholeWalk: after the entry, the rest of the directory is walked too, so
// that other entries and a damaged directory count against completeness.
Outcome ReadEntries(wxInputStream& archive, LineSplitter& lines, const wxString& entryName, size_t maxBytes,
                    bool wholeWalk)
{
    Outcome outcome;
    wxZipInputStream zip(archive);
    bool others = false;
    for (;;) {
        std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry());
        if (!entry) {
            if (zip.GetLastError() != wxSTREAM_EOF) {
                outcome.directoryFailed = !outcome.found;
                outcome.complete = false;
            }
            break;
        }
        if (outcome.found || (!entryName.empty() && entry->GetInternalName() != entryName)) {
            // The next save keeps only the course: what else the archive holds is lost then.
            others = others || !entry->IsDir();
            continue;
        }
        outcome.found = true;
        outcome.complete = zip.OpenEntry(*entry) && FeedEntry(zip, lines, maxBytes);
        if (!outcome.complete || !wholeWalk)
            break;
    }
    outcome.complete = outcome.complete && !others;
    return outcome;
}

} // namespace

bool ZipLineReader::Read(wxInputStream& archive, LineSplitter& lines, const wxString& entryName, size_t maxBytes)
{
    wxLogNull quiet;
    if (!archive.IsOk())
        return false;
    if (!archive.IsSeekable())
        return ReadEntries(archive, lines, entryName, maxBytes, true).complete;
    const wxFileOffset start = archive.TellI();
    const Outcome outcome = ReadEntries(archive, lines, entryName, maxBytes, true);
    if (outcome.found || !outcome.directoryFailed)
        return outcome.complete;
    // No usable directory: read what the entries' own headers still give.
    archive.Reset();
    if (start == wxInvalidOffset || archive.SeekI(start) != start)
        return false;
    ForwardOnlyStream forward(archive);
    ReadEntries(forward, lines, entryName, maxBytes, false);
    return false;
}

bool ZipLineReader::ReadFile(const wxString& path, LineSplitter& lines, const wxString& entryName,
                             size_t maxBytes)
{
    wxLogNull quiet;
    wxFFileInputStream file(path, "rb");
    return Read(file, lines, entryName, maxBytes);
}
