#pragma once

#include <wx/string.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// Text rules shared by the StarDict and the CSV imports.

// Turns every control character (C0, DEL and C1) into a space: line ends and
// TABs would break the course file's lines and the export's columns. The
// rule is BlankControlsUtf8's.
void BlankControls(wxString& text);

// The bytes decoded as the toolkit's strict UTF-8 (wxString::FromUTF8):
// bytes that are not valid UTF-8 give an empty text.
wxString StrictUtf8(const char* bytes, size_t length);

// Whether the toolkit's trim takes the byte away: ASCII white space only,
// the no-break space is text.
inline bool IsTrimmedByte(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Whether any of eight bytes is below 0x20, 0x7F or 0xC2: the bytes of a
// word tested in its arithmetic, without a branch for each.
inline bool MayHoldControlMarkUtf8(uint64_t eight)
{
    constexpr uint64_t ones = 0x0101010101010101ull;
    constexpr uint64_t highs = 0x8080808080808080ull;
    const auto hasZero = [](uint64_t x) { return (x - ones) & ~x & highs; };
    const uint64_t below = (eight - ones * 0x20) & ~eight & highs;
    return (below | hasZero(eight ^ (ones * 0x7F)) | hasZero(eight ^ (ones * 0xC2))) != 0;
}

// Calls found(i) for each byte of a UTF-8 text that may be a control, in
// order, until found returns true: C0, DEL, and C2, which leads the C1
// controls and other characters alike.
template <typename Found> bool ForEachControlMarkUtf8(std::string_view text, Found found)
{
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        // Most of a text has no such byte: eight at a time are passed over.
        uint64_t eight;
        if (size - i >= 8 && (std::memcpy(&eight, text.data() + i, 8), !MayHoldControlMarkUtf8(eight))) {
            i += 8;
            continue;
        }
        const size_t stop = std::min(size, i + 8);
        for (; i < stop; ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if ((c < 0x20 || c == 0x7F || c == 0xC2) && found(i))
                return true;
        }
    }
    return false;
}

// Whether the C2 at i leads a C1 control (C2 80 to C2 9F): only the byte
// after it tells.
inline bool LeadsC1ControlUtf8(std::string_view text, size_t i)
{
    return i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

// The rules on a text in the course's form (UTF-8 bytes), for imports that
// bring texts into the course without making toolkit strings.
void BlankControlsUtf8(std::string& text);
// The same on length bytes where they lie; gives the text's new length.
size_t BlankControlsUtf8(char* text, size_t length);
// The same on a text that is only read: the text itself where it holds no
// control, else the blanked text in held.
std::string_view BlankedControlsUtf8(std::string_view text, std::string& held);
// Whether BlankControlsUtf8 would change the text.
bool HoldsControlUtf8(std::string_view text);
// Whether the text holds nothing but white space: no text for the course.
bool IsBlankUtf8(std::string_view text);
// The text cut at every character of separators; empty pieces are dropped,
// none is trimmed. The separators are ASCII. At most the first most pieces:
// gives where the rest of the text starts, its length when none is left.
size_t SplitPiecesUtf8(std::string_view text, std::string_view separators, std::vector<std::string_view>& pieces,
                       size_t most = SIZE_MAX);
// The text without the white space at its ends, as the toolkit's Trim cuts it.
std::string_view TrimmedUtf8(std::string_view text);
