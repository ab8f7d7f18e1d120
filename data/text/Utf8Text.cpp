/*
 * Converts between UTF-8 and the toolkit's wide strings, and checks or mends bytes. ASCII takes a
 * short path in the loops here; other sequences go to the inline functions of the header, which
 * hold the rules of what is valid. DecodeUtf8 and the two checks refuse a text at its first bad
 * sequence, while the appending functions put U+FFFD in its place and go on.
 */
#include "data/text/Utf8Text.h"

#include "data/text/WideBuffer.h"

#include <wx/stream.h>

#include <cstdint>
#include <cstring>

bool DecodeUtf8(const char* bytes, size_t length, wxString& out)
{
    // The readers decode one line after another.
    WideBuffer buffer(length);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    const unsigned char* const end = p + length;
    wchar_t* w = buffer.data();
    // One wide character per input byte is room enough, as no code point takes less than a byte.
    while (p < end) {
        if (*p < 0x80) {
            *w++ = static_cast<wchar_t>(*p);
            ++p;
            continue;
        }
        unsigned cp;
        if (!ReadUtf8Sequence(p, end, cp)) {
            out.clear();
            return false;
        }
        *w++ = static_cast<wchar_t>(cp);
    }
    // The length is given, so a zero character inside the text does not end it.
    out.assign(buffer.data(), static_cast<size_t>(w - buffer.data()));
    return true;
}

void AppendUtf8(std::string& out, const wchar_t* text, size_t length, bool lineFeedAsSpace)
{
    // Most texts are ASCII: their bytes are written in place, without a
    // check of the capacity at every character.
    const size_t start = out.size();
    // Room for the case that all is ASCII, cut back below to what was written. For "aé" the string
    // grows by 2, is cut to the "a", and then C3 A9 is appended.
    out.resize(start + length);
    char* const ascii = &out[start];
    size_t i = 0;
    // The unsigned cast keeps a negative wchar_t from passing as ASCII.
    for (; i < length && static_cast<uint32_t>(text[i]) < 0x80; ++i)
        ascii[i] = lineFeedAsSpace && text[i] == '\n' ? ' ' : static_cast<char>(text[i]);
    out.resize(start + i);
    for (; i < length; ++i) {
        const auto cp = static_cast<uint32_t>(text[i]);
        if (cp == '\n' && lineFeedAsSpace)
            out += ' ';
        else
            AppendUtf8CodePoint(out, cp);
    }
}

void AppendUtf8(std::string& out, const wxString& text, bool lineFeedAsSpace)
{
    AppendUtf8(out, text.wc_str(), text.length(), lineFeedAsSpace);
}

void WriteUtf8(wxOutputStream& out, const wxString& text)
{
    std::string bytes;
    AppendUtf8(bytes, text, false);
    out.Write(bytes.data(), bytes.size());
}

namespace {

bool IsUtf8(const char* bytes, size_t length, bool toolkitRange)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    const unsigned char* const end = p + length;
    while (p < end) {
        // Eight bytes at a time over ASCII: most texts are mostly ASCII.
        uint64_t eight;
        // The copy runs only when eight bytes are left, and works at any alignment. The mask picks
        // the top bit of each byte, so a single byte from 0x80 up sends the loop to the steps
        // below.
        if (end - p >= 8 && (std::memcpy(&eight, p, 8), (eight & 0x8080808080808080ull) == 0)) {
            p += 8;
            continue;
        }
        if (*p < 0x80) {
            ++p;
            continue;
        }
        unsigned cp;
        if (!ReadUtf8Sequence(p, end, cp, toolkitRange))
            return false;
    }
    return true;
}

} // namespace

bool IsStrictUtf8(const char* bytes, size_t length)
{
    return IsUtf8(bytes, length, false);
}

bool IsToolkitUtf8(const char* bytes, size_t length)
{
    return IsUtf8(bytes, length, true);
}

void AppendAsUtf8(std::string& out, std::string_view bytes, bool lineFeedAsSpace)
{
    const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* const end = begin + bytes.size();
    const unsigned char* copied = begin; // the bytes before it are in out already
    const unsigned char* p = begin;
    // p must be past the replaced bytes already, because copying resumes there. In "a\nb", from is
    // at the line feed and p at "b": "a" and a space go out, and "b" waits for the next append.
    const auto take = [&](const unsigned char* from, const char* instead) {
        out.append(reinterpret_cast<const char*>(copied), static_cast<size_t>(from - copied));
        out += instead;
        copied = p;
    };
    while (p < end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            ++p;
            if (b == '\n' && lineFeedAsSpace)
                take(p - 1, " ");
            continue;
        }
        unsigned cp;
        // A valid sequence just lengthens the run still to be copied.
        if (ReadUtf8Sequence(p, end, cp))
            continue;
        const unsigned char* const from = p;
        // Called for the distance it steps, not its value: ED A0 80, a surrogate, is passed as one
        // and gives one U+FFFD, while in C3 28 only C3 is replaced and "(" stays.
        ReadUtf8Char(p, end);
        take(from, "\xEF\xBF\xBD");
    }
    // A text with nothing to replace is copied whole by this one call.
    out.append(reinterpret_cast<const char*>(copied), static_cast<size_t>(end - copied));
}
