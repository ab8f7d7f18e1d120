#include "dictionary/core/ImportText.h"

#include <wx/strconv.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Whether eight bytes are all printable ASCII (0x20 to 0x7E): no control and
// no lead of a C1 control among them.
bool ArePrintableAscii(uint64_t eight)
{
    const uint64_t ones = 0x0101010101010101ull;
    const uint64_t highs = 0x8080808080808080ull;
    const uint64_t belowSpace = (eight - ones * 0x20) & ~eight & highs;
    const uint64_t delOrHigh = ((eight + ones) | eight) & highs;
    return (belowSpace | delOrHigh) == 0;
}

} // namespace

void BlankControls(wxString& text)
{
    for (wxString::iterator it = text.begin(); it != text.end(); ++it) {
        const wxUniChar c = *it;
        if (c < 0x20 || (c >= 0x7f && c <= 0x9f))
            *it = ' ';
    }
}

wxString StrictUtf8(const char* bytes, size_t length)
{
    // The toolkit's call converts twice, once only to measure: a text has no
    // more characters than bytes, so one pass into a buffer of that size.
    static thread_local std::vector<wchar_t> buffer;
    if (length == 0)
        return wxString();
    if (buffer.size() < length + 1)
        buffer.resize(length + 1);
    const size_t count = wxMBConvUTF8().ToWChar(buffer.data(), buffer.size(), bytes, length);
    if (count == wxCONV_FAILED)
        return wxString();
    return wxString(buffer.data(), count);
}

bool IsBlank(const wxString& text)
{
    // The toolkit's trim: ASCII white space only, the no-break space is text.
    wxString rest(text);
    return rest.Trim(false).empty();
}

wxArrayString SplitPieces(const wxString& text, const wxString& separators)
{
    wxArrayString pieces;
    size_t start = 0;
    const size_t length = text.length();
    const wchar_t* const chars = text.wc_str();
    const wchar_t* const marks = separators.wc_str();
    const size_t markCount = separators.length();
    const auto isMark = [&](wchar_t c) {
        for (size_t k = 0; k < markCount; ++k) {
            if (marks[k] == c)
                return true;
        }
        return false;
    };
    for (size_t i = 0; i <= length; ++i) {
        if (i == length || isMark(chars[i])) {
            if (i > start)
                pieces.Add(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

void BlankControlsUtf8(std::string& text)
{
    // Most fields have no control: they are only read, eight bytes at a time.
    const size_t length = text.size();
    size_t i = 0;
    for (uint64_t eight; i + 8 <= length && (std::memcpy(&eight, text.data() + i, 8), ArePrintableAscii(eight));)
        i += 8;
    while (i < length) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F || c == 0xC2)
            break;
        ++i;
    }
    // C1 controls are the two bytes C2 80 to C2 9F: each becomes one space.
    size_t to = i;
    for (; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0xC2 && i + 1 < length && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            text[to++] = ' ';
            ++i;
            continue;
        }
        text[to++] = c < 0x20 || c == 0x7F ? ' ' : text[i];
    }
    text.resize(to);
}

bool IsBlankUtf8(std::string_view text)
{
    for (const char c : text) {
        if (!IsTrimmedByte(c))
            return false;
    }
    return true;
}

void SplitPiecesUtf8(std::string_view text, std::string_view separators, std::vector<std::string_view>& pieces)
{
    pieces.clear();
    size_t start = 0;
    const size_t length = text.size();
    // The marks are few: a walk over them costs less than a table filled at every call.
    const auto isMark = [&](char c) {
        for (const char mark : separators) {
            if (c == mark)
                return true;
        }
        return false;
    };
    // Eight bytes without a separator are passed over at once.
    const auto holdsMark = [&](uint64_t eight) {
        const uint64_t ones = 0x0101010101010101ull;
        uint64_t found = 0;
        for (const char mark : separators) {
            const uint64_t v = eight ^ (ones * static_cast<unsigned char>(mark));
            found |= (v - ones) & ~v & (ones * 0x80);
        }
        return found != 0;
    };
    size_t i = 0;
    while (i < length) {
        uint64_t eight;
        if (i + 8 <= length && (std::memcpy(&eight, text.data() + i, 8), !holdsMark(eight))) {
            i += 8;
            continue;
        }
        const size_t blockEnd = std::min(length, i + 8);
        for (; i < blockEnd; ++i) {
            if (isMark(text[i])) {
                if (i > start)
                    pieces.push_back(text.substr(start, i - start));
                start = i + 1;
            }
        }
    }
    if (length > start)
        pieces.push_back(text.substr(start));
}

std::string_view TrimmedUtf8(std::string_view text)
{
    size_t start = 0;
    size_t end = text.size();
    while (start < end && IsTrimmedByte(text[start]))
        ++start;
    while (end > start && IsTrimmedByte(text[end - 1]))
        --end;
    return text.substr(start, end - start);
}
