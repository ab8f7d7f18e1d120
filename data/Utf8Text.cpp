/*
 * Converts between wxString and UTF-8 bytes, one code point at a time. Decoding fills a wide
 * buffer and assigns it only once all the bytes have passed; both writing functions share one
 * encoding loop.
 */
#include "data/Utf8Text.h"

#include "data/WideBuffer.h"

#include <wx/stream.h>

bool DecodeUtf8(const char* bytes, size_t length, wxString& out)
{
    // The readers decode one line after another.
    WideBuffer buffer(length);
    // Unsigned, because where char is signed a byte from 0x80 up would be negative and pass the
    // ASCII test below.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    const unsigned char* const end = p + length;
    wchar_t* w = buffer.data();
    while (p < end) {
        if (*p < 0x80) {
            *w++ = static_cast<wchar_t>(*p);
            ++p;
            continue;
        }
        unsigned cp;
        // The call must also move p past the sequence, as nothing else here does.
        if (!ReadUtf8Sequence(p, end, cp)) {
            out.clear();
            return false;
        }
        *w++ = static_cast<wchar_t>(cp);
    }
    out.assign(buffer.data(), static_cast<size_t>(w - buffer.data()));
    return true;
}

void AppendUtf8(std::string& out, const wxString& text, bool lineFeedAsSpace)
{
    const wchar_t* p = text.wc_str();
    const size_t length = text.length();
    for (size_t i = 0; i < length; ++i) {
        const unsigned cp = static_cast<unsigned>(p[i]);
        if (cp == '\n' && lineFeedAsSpace)
            out += ' ';
        else
            AppendUtf8CodePoint(out, cp);
    }
}

void WriteUtf8(wxOutputStream& out, const wxString& text)
{
    std::string bytes;
    AppendUtf8(bytes, text, false);
    out.Write(bytes.data(), bytes.size());
}
