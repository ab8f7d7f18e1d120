/*
 * Converts texts between wxString and UTF-8 bytes and fits them to a course file's line.
 * CourseText and CourseTextBytes apply the same limit, LineSplitter::MaxLineBytes, while ToUtf8
 * and FromUtf8 change only the encoding and cut nothing.
 */
#include "data/CourseText.h"

#include "data/engine/LineSplitter.h"
#include "data/text/Utf8Text.h"
#include "data/text/WideBuffer.h"

#include <string>

wxString CourseText(const wxString& text)
{
    const wchar_t* const p = text.wc_str();
    const size_t length = text.length();
    // Up to where the UTF-8 form fits a line.
    size_t end = length;
    // A code point takes at most 4 bytes in UTF-8, so a text of up to a quarter of the limit
    // always fits and need not be counted.
    if (length > LineSplitter::MaxLineBytes / 4) {
        size_t bytes = 0;
        for (size_t i = 0; i < length; ++i) {
            bytes += Utf8Length(static_cast<unsigned>(p[i]));
            if (bytes > LineSplitter::MaxLineBytes) {
                end = i;
                break;
            }
        }
    }
    std::wstring result;
    for (size_t i = 0; i < end; ++i) {
        const auto cp = static_cast<unsigned>(p[i]);
        if (cp != '\n' && IsUtf8CodePoint(cp))
            continue;
        // The copy is made at the first character to replace; a text without one is never copied
        // here.
        if (result.empty())
            result.assign(p, end);
        result[i] = cp == '\n' ? L' ' : static_cast<wchar_t>(0xFFFD);
    }
    if (!result.empty())
        return wxString(result);
    return end == length ? text : text.Left(end);
}

std::string_view CourseTextBytes(std::string_view utf8)
{
    if (utf8.size() <= LineSplitter::MaxLineBytes)
        return utf8;
    // Back from the limit to the first byte of a character.
    size_t end = LineSplitter::MaxLineBytes;
    // utf8[end] is the first byte left out. If it is a continuation byte (10xxxxxx), the cut would
    // split a character.
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
        --end;
    return utf8.substr(0, end);
}

std::string ToUtf8(const wxString& text)
{
    std::string out;
    AppendUtf8(out, text, false);
    return out;
}

wxString FromUtf8(std::string_view bytes)
{
    // Each character uses at least one byte, so this room suffices.
    WideBuffer buffer(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* const end = p + bytes.size();
    wchar_t* w = buffer.data();
    while (p < end)
        *w++ = static_cast<wchar_t>(ReadUtf8Char(p, end));
    return wxString(buffer.data(), static_cast<size_t>(w - buffer.data()));
}
