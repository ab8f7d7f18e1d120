#pragma once

#include <wx/string.h>
#include <wx/textfile.h>

class wxMBConv;

// How the lines of a CSV file are cut into fields, as the import dialog chose.
struct CsvChoices
{
    wxUniChar separator = ';';
    wxUniChar delimiter = '"';
    size_t fromRow = 0; // index of the first line to read
};

// The lines of a CSV file, decoded in the character set the user chose.
class CsvFile
{
public:
    enum class Status { Read, Missing, Unreadable };

    // Reads the whole file and splits it at any of the usual line ends.
    // Unreadable covers a file that cannot be opened and one whose bytes do
    // not decode in conv (the text-file class then gives no lines at all).
    // A byte-order mark at the start is not part of the first line.
    Status Read(const wxString& path, const wxMBConv& conv);

    size_t GetLineCount() const { return m_file.GetLineCount(); }
    const wxString& GetLine(size_t index) const { return m_file.GetLine(index); }

private:
    wxTextFile m_file;
};
