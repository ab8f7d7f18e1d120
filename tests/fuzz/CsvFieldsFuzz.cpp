// Feeds arbitrary lines, separators and delimiters to the field reader and
// checks that cutting a line into fields always ends: every call takes at
// least one character off a non-empty line.
#include "dictionary/core/CsvFields.h"

#include "tests/fuzz/FuzzSetup.h"

#include <cstdint>
#include <cstdlib>

namespace {

const wxUniChar kSeparators[] = {',', ';', '\t', ' '};
const wxUniChar kDelimiters[] = {'"', '\''};

wxUniChar Pick(uint8_t byte, const wxUniChar* usual, size_t count)
{
    // Mostly the dialog's own choices, sometimes any character at all.
    return byte < 0xc0 ? usual[byte % count] : wxUniChar(byte - 0xc0 + 0x1f);
}

void CheckReadingEnds(wxString line, wxUniChar separator, wxUniChar delimiter)
{
    size_t calls = 0;
    const size_t limit = line.length() + 1;
    while (!line.empty()) {
        const size_t before = line.length();
        const wxString field = ParseCsvField(line, separator, delimiter);
        if (line.length() >= before || field.length() > before || ++calls > limit)
            abort();
    }
    if (!ParseCsvField(line, separator, delimiter).empty() || !line.empty())
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const wxUniChar separator = Pick(data[0], kSeparators, 4);
    const wxUniChar delimiter = Pick(data[1], kDelimiters, 2);
    const char* text = reinterpret_cast<const char*>(data + 2);
    const size_t length = size - 2;

    // The bytes as code points, and as UTF-8 when they are valid.
    wxString line;
    for (size_t i = 0; i < length; ++i)
        line += wxUniChar(static_cast<unsigned int>(static_cast<unsigned char>(text[i])));
    CheckReadingEnds(line, separator, delimiter);
    const wxString decoded = wxString::FromUTF8(text, length);
    if (!decoded.empty())
        CheckReadingEnds(decoded, separator, delimiter);
    return 0;
}
