#include "dictionary/core/CsvExport.h"

#include "data/AtomicFileWriter.h"
#include "data/CData.h"
#include "data/UserInterface.h"
#include "data/text/Utf8Text.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/stream.h>
#include <wx/textfile.h>
#include <wx/translation.h>

#include <string>

namespace {

const size_t kBlockBytes = 1 << 20;

bool WriteBlock(wxOutputStream& out, std::string& block)
{
    const bool ok = block.empty() || out.Write(block.data(), block.size()).LastWrite() == block.size();
    block.clear();
    return ok;
}

} // namespace

bool WriteTextLines(wxOutputStream& out, const wxTextFile& file)
{
    std::string block;
    block.reserve(kBlockBytes + 4096);
    bool ok = true;
    for (size_t i = 0; i < file.GetLineCount() && ok; ++i) {
        // A line feed inside a text would start a line of its own.
        AppendUtf8(block, file.GetLine(i), true);
        AppendUtf8(block, wxTextBuffer::GetEOL(file.GetLineType(i)), false);
        if (block.size() >= kBlockBytes)
            ok = WriteBlock(out, block);
    }
    return ok && WriteBlock(out, block) && out.IsOk();
}

int ExportCsvFile(const wxString& path, bool perNative)
{
    // The old file is never read: the export replaces it whole. Only the two
    // cases the user can mend are told apart before the work.
    bool created = false;
    {
        wxLogNull quiet;
        if (wxFileExists(path)) {
            wxFile old;
            if (!old.Open(path, wxFile::read)) {
                Ui().ShowError(_("Export error. Can not open file."));
                return -1;
            }
        } else {
            wxFile file;
            if (!file.Create(path, false)) {
                Ui().ShowError(_("Export error. Can not create file."));
                return -1;
            }
            created = true;
        }
    }

    int count = 0;
    bool ok = false;
    {
        BusyScope busy;
        wxTextFile lines;
        count = theData->ExportLines(lines, perNative);
        ok = AtomicFileWriter::Write(path, [&lines](wxOutputStream& out) { return WriteTextLines(out, lines); });
    }
    if (!ok) {
        // A file made only to be sure it could be: no trace of the failed export.
        if (created) {
            wxLogNull quiet;
            wxRemoveFile(path);
        }
        return -1;
    }
    return count;
}
