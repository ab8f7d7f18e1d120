#include "dictionary/core/TextDecoder.h"

#include "data/Utf8Text.h"

#include <wx/log.h>
#include <wx/strconv.h>

#include <langinfo.h>

#include <cstring>

namespace {

constexpr wchar_t Replacement = 0xFFFD;

bool StartsWith(const std::string& bytes, const char* mark, size_t length)
{
    return bytes.size() >= length && std::memcmp(bytes.data(), mark, length) == 0;
}

unsigned Unit16(const unsigned char* p, bool bigEndian)
{
    return bigEndian ? (p[0] << 8 | p[1]) : (p[1] << 8 | p[0]);
}

wxString DecodeUtf16(const std::string& bytes, size_t from, bool bigEndian)
{
    std::wstring out;
    out.reserve((bytes.size() - from) / 2);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t i = from;
    while (i + 1 < bytes.size()) {
        const unsigned unit = Unit16(p + i, bigEndian);
        i += 2;
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < bytes.size()) {
            const unsigned low = Unit16(p + i, bigEndian);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                out += static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        out += (unit >= 0xD800 && unit <= 0xDFFF) ? Replacement : static_cast<wchar_t>(unit);
    }
    if (i < bytes.size())
        out += Replacement;
    return wxString(out);
}

wxString DecodeUtf32(const std::string& bytes, size_t from, bool bigEndian)
{
    std::wstring out;
    out.reserve((bytes.size() - from) / 4);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t i = from;
    for (; i + 3 < bytes.size(); i += 4) {
        const uint32_t cp = bigEndian ? (uint32_t(p[i]) << 24 | p[i + 1] << 16 | p[i + 2] << 8 | p[i + 3])
                                      : (uint32_t(p[i + 3]) << 24 | p[i + 2] << 16 | p[i + 1] << 8 | p[i]);
        const bool valid = cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        out += valid ? static_cast<wchar_t>(cp) : Replacement;
    }
    if (i < bytes.size())
        out += Replacement;
    return wxString(out);
}

// Windows-1252; the five bytes it leaves undefined keep their own code point,
// as Windows itself decodes them.
wxString DecodeWindows1252(const std::string& bytes)
{
    static const wchar_t High[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    std::wstring out;
    out.resize(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = (b >= 0x80 && b < 0xA0) ? High[b - 0x80] : static_cast<wchar_t>(b);
    }
    return wxString(out);
}

bool IsUtf8Name(const wxString& charset)
{
    wxString name = charset.Upper();
    name.Replace("-", "");
    name.Replace("_", "");
    return name == "UTF8";
}

// False when the set is unknown or the bytes are not valid in it.
bool DecodeLocal(const std::string& bytes, const wxString& charset, wxString& out)
{
    if (charset.empty() || IsUtf8Name(charset))
        return false;
    wxLogNull quiet;
    wxCSConv conv(charset);
    if (!conv.IsOk())
        return false;
    size_t length = 0;
    const wxWCharBuffer wide = conv.cMB2WC(bytes.data(), bytes.size(), &length);
    if (!wide.data() || (length == 0 && !bytes.empty()))
        return false;
    out = wxString(wide.data(), length);
    return true;
}

// NUL to space, CR LF and lone CR to LF.
wxString CleanText(const wxString& text)
{
    const wchar_t* p = text.wc_str();
    const size_t length = text.length();
    std::wstring out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        const wchar_t c = p[i];
        if (c == 0)
            out += L' ';
        else if (c == L'\r') {
            out += L'\n';
            if (i + 1 < length && p[i + 1] == L'\n')
                ++i;
        } else
            out += c;
    }
    return wxString(out);
}

} // namespace

wxString DecodeText(const std::string& bytes, const wxString& localCharset)
{
    wxString text;
    if (StartsWith(bytes, "\xEF\xBB\xBF", 3)) {
        if (!DecodeUtf8(bytes.data() + 3, bytes.size() - 3, text))
            text = DecodeWindows1252(bytes.substr(3));
    } else if (StartsWith(bytes, "\xFF\xFE\0\0", 4))
        text = DecodeUtf32(bytes, 4, false);
    else if (StartsWith(bytes, "\0\0\xFE\xFF", 4))
        text = DecodeUtf32(bytes, 4, true);
    else if (StartsWith(bytes, "\xFF\xFE", 2))
        text = DecodeUtf16(bytes, 2, false);
    else if (StartsWith(bytes, "\xFE\xFF", 2))
        text = DecodeUtf16(bytes, 2, true);
    else if (!DecodeUtf8(bytes.data(), bytes.size(), text) && !DecodeLocal(bytes, localCharset, text))
        text = DecodeWindows1252(bytes);
    return CleanText(text);
}

wxString LocalCharset()
{
    const char* name = nl_langinfo(CODESET);
    return name ? wxString::FromAscii(name) : wxString();
}
