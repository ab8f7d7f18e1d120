#include "dictionary/core/CsvFile.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

CsvFile::Status CsvFile::Read(const wxString& path, const wxMBConv& conv)
{
    if (m_file.IsOpened())
        m_file.Close();
    if (!wxFileExists(path))
        return Status::Missing;

    // Failures are reported by the caller in its own words.
    wxLogNull quiet;
    const wxULongLong size = wxFileName::GetSize(path);
    if (!m_file.Open(path, conv))
        return Status::Unreadable;
    if (m_file.GetLineCount() == 0 && size != 0) {
        m_file.Close();
        return Status::Unreadable;
    }
    if (m_file.GetLineCount() > 0) {
        wxString& first = m_file.GetLine(0);
        if (!first.empty() && first[0] == wxUniChar(0xFEFF))
            first.erase(0, 1);
    }
    return Status::Read;
}
