#include "dictionary/core/ImportText.h"

#include "data/CourseText.h"
#include "data/text/WideBuffer.h"

#include <wx/strconv.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

void BlankControls(wxString& text)
{
    std::string bytes = ToUtf8(text);
    // Most texts hold no control: they are only read.
    if (HoldsControlUtf8(bytes)) {
        BlankControlsUtf8(bytes);
        text = FromUtf8(bytes);
    }
}

wxString StrictUtf8(const char* bytes, size_t length)
{
    // The toolkit's call converts twice, once only to measure: a text has no
    // more characters than bytes, so one pass into a buffer of that size.
    if (length == 0)
        return wxString();
    WideBuffer buffer(length + 1);
    const size_t count = wxMBConvUTF8().ToWChar(buffer.data(), length + 1, bytes, length);
    if (count == wxCONV_FAILED)
        return wxString();
    return wxString(buffer.data(), count);
}

namespace {

// Where the first control of the text is (C0, DEL, or C1: the two bytes C2
// 80 to C2 9F), or its length when it holds none.
size_t FirstControlUtf8(std::string_view text)
{
    size_t first = text.size();
    ForEachControlMarkUtf8(text, [&](size_t i) {
        if (static_cast<unsigned char>(text[i]) == 0xC2 && !LeadsC1ControlUtf8(text, i))
            return false;
        first = i;
        return true;
    });
    return first;
}

// Blanks the controls of the text from i, its first one; gives the text's
// new length.
size_t BlankControlsFrom(char* text, size_t length, size_t i)
{
    // C1 controls are the two bytes C2 80 to C2 9F: each becomes one space.
    const std::string_view view(text, length);
    size_t to = i;
    for (; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0xC2 && LeadsC1ControlUtf8(view, i)) {
            text[to++] = ' ';
            ++i;
            continue;
        }
        text[to++] = c < 0x20 || c == 0x7F ? ' ' : text[i];
    }
    return to;
}

void BlankControlsFrom(std::string& text, size_t i)
{
    text.resize(BlankControlsFrom(&text[0], text.size(), i));
}

} // namespace

void BlankControlsUtf8(std::string& text)
{
    // Most fields have no control: they are only read.
    BlankControlsFrom(text, FirstControlUtf8(text));
}

size_t BlankControlsUtf8(char* text, size_t length)
{
    return BlankControlsFrom(text, length, FirstControlUtf8(std::string_view(text, length)));
}

bool HoldsControlUtf8(std::string_view text)
{
    return FirstControlUtf8(text) < text.size();
}

std::string_view BlankedControlsUtf8(std::string_view text, std::string& held)
{
    const size_t first = FirstControlUtf8(text);
    if (first == text.size())
        return text;
    held.assign(text);
    BlankControlsFrom(held, first);
    return held;
}

bool IsBlankUtf8(std::string_view text)
{
    for (const char c : text) {
        if (!IsTrimmedByte(c))
            return false;
    }
    return true;
}

size_t SplitPiecesUtf8(std::string_view text, std::string_view separators, std::vector<std::string_view>& pieces,
                       size_t most)
{
    pieces.clear();
    size_t start = 0;
    const auto isSeparator = [&](char c) {
        for (const char mark : separators) {
            if (c == mark)
                return true;
        }
        return false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (!isSeparator(text[i]))
            continue;
        if (i > start) {
            if (pieces.size() == most)
                return start;
            pieces.emplace_back(text.data() + start, i - start);
        }
        start = i + 1;
    }
    if (text.size() > start) {
        if (pieces.size() == most)
            return start;
        pieces.emplace_back(text.data() + start, text.size() - start);
    }
    return text.size();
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
