/*
 * Cuts a line field by field: each call takes one field off the front and leaves the rest in line
 * for the next, and a line used up gives empty fields.
 */
#include "dictionary/core/CsvFields.h"

wxString ParseCsvField(wxString& line, wxUniChar separator, wxUniChar delimiter)
{
    line.Trim(true).Trim(false);
    if (line.empty())
        return wxString();

    bool quoted = line[0] == delimiter;
    size_t pos = quoted ? 1 : 0;
    const size_t length = line.length();
    wxString field;
    if (!quoted) {
        // Up to the separator, as one piece: the rest of a long line is not
        // walked.
        pos = line.find(separator);
        if (pos == wxString::npos)
            pos = length;
        field = line.substr(0, pos);
    }
    while (pos < length) {
        const wxUniChar c = line[pos];
        if (c == separator && !quoted)
            break;
        if (quoted && c == delimiter) {
            if (pos + 1 < length && line[pos + 1] == delimiter) {
                field += delimiter;
                pos += 2;
            } else {
                // A closing delimiter does not end the field; text after it is added up to the
                // separator, so "a;b"c;d gives a;bc and leaves d.
                quoted = false;
                ++pos;
            }
            continue;
        }
        field += c;
        ++pos;
    }
    line = pos < length ? line.Mid(pos + 1) : wxString();
    line.Trim(false);
    return field;
}
