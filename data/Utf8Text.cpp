#include "data/Utf8Text.h"

#include <wx/stream.h>

#include <vector>

bool DecodeUtf8(const char* bytes, size_t length, wxString& out)
{
    // Reused between calls: the readers decode one line after another.
    thread_local std::vector<wchar_t> buffer;
    if (buffer.size() < length)
        buffer.resize(length);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    const unsigned char* const end = p + length;
    wchar_t* w = buffer.data();
    while (p < end) {
        const unsigned b = *p;
        if (b < 0x80) {
            *w++ = static_cast<wchar_t>(b);
            ++p;
            continue;
        }
        unsigned need;
        unsigned cp;
        unsigned min;
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
            cp = b & 0x1F;
            min = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            cp = b & 0x0F;
            min = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            cp = b & 0x07;
            min = 0x10000;
        } else {
            out.clear();
            return false;
        }
        if (static_cast<size_t>(end - p) <= need) {
            out.clear();
            return false;
        }
        for (unsigned i = 1; i <= need; ++i) {
            const unsigned c = p[i];
            if ((c & 0xC0) != 0x80) {
                out.clear();
                return false;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.clear();
            return false;
        }
        *w++ = static_cast<wchar_t>(cp);
        p += need + 1;
    }
    out.assign(buffer.data(), static_cast<size_t>(w - buffer.data()));
    return true;
}

void AppendUtf8(std::string& out, const wxString& text, bool lineFeedAsSpace)
{
    const wchar_t* p = text.wc_str();
    const size_t length = text.length();
    for (size_t i = 0; i < length; ++i) {
        unsigned cp = static_cast<unsigned>(p[i]);
        if (cp < 0x80) {
            out += (cp == '\n' && lineFeedAsSpace) ? ' ' : static_cast<char>(cp);
            continue;
        }
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            cp = 0xFFFD;
        if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        }
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void WriteUtf8(wxOutputStream& out, const wxString& text)
{
    std::string bytes;
    AppendUtf8(bytes, text, false);
    out.Write(bytes.data(), bytes.size());
}
