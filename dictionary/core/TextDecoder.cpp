#include "dictionary/core/TextDecoder.h"

#include "data/text/Utf8Text.h"

#include <wx/convauto.h>
#include <wx/log.h>
#include <wx/strconv.h>

#include <langinfo.h>

#include <algorithm>

namespace {

constexpr unsigned Replacement = 0xFFFD;

// The toolkit's byte-order mark of a whole file; one too short to tell that
// starts as the UTF-16 LE mark is UTF-16 LE.
wxBOM FileMark(const std::string& bytes)
{
    const wxBOM mark = wxConvAuto::DetectBOM(bytes.data(), bytes.size());
    if (mark != wxBOM_Unknown)
        return mark;
    return bytes.compare(0, 2, "\xFF\xFE") == 0 ? wxBOM_UTF16LE : wxBOM_None;
}

// Appends code points as UTF-8, a zero as a space and CR LF or a lone CR as LF.
class CleanUtf8
{
public:
    explicit CleanUtf8(std::string& out) : m_out(out) {}

    void Put(unsigned cp)
    {
        const bool afterCr = m_afterCr;
        m_afterCr = cp == '\r';
        if (cp == '\n' && afterCr)
            return;
        if (cp == 0)
            cp = ' ';
        else if (cp == '\r')
            cp = '\n';
        AppendUtf8CodePoint(m_out, cp);
    }

private:
    std::string& m_out;
    bool m_afterCr = false;
};

unsigned Unit16(const unsigned char* p, bool bigEndian)
{
    return bigEndian ? (p[0] << 8 | p[1]) : (p[1] << 8 | p[0]);
}

// The toolkit's UTF-16 and UTF-32 refuse a whole file for one broken unit,
// where this gives U+FFFD for it.
void DecodeUtf16(const std::string& bytes, size_t from, bool bigEndian, CleanUtf8& out)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t i = from;
    while (i + 1 < bytes.size()) {
        const unsigned unit = Unit16(p + i, bigEndian);
        i += 2;
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < bytes.size()) {
            const unsigned low = Unit16(p + i, bigEndian);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                out.Put(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        out.Put((unit >= 0xD800 && unit <= 0xDFFF) ? Replacement : unit);
    }
    if (i < bytes.size())
        out.Put(Replacement);
}

void DecodeUtf32(const std::string& bytes, size_t from, bool bigEndian, CleanUtf8& out)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t i = from;
    for (; i + 3 < bytes.size(); i += 4) {
        const uint32_t cp = bigEndian ? (uint32_t(p[i]) << 24 | p[i + 1] << 16 | p[i + 2] << 8 | p[i + 3])
                                      : (uint32_t(p[i + 3]) << 24 | p[i + 2] << 16 | p[i + 1] << 8 | p[i]);
        const bool valid = cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        out.Put(valid ? cp : Replacement);
    }
    if (i < bytes.size())
        out.Put(Replacement);
}

// Windows-1252; the five bytes it leaves undefined keep their own code point,
// as Windows itself decodes them, where the C library's CP1252 refuses them.
void DecodeWindows1252(const std::string& bytes, size_t from, CleanUtf8& out)
{
    static const unsigned short High[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    for (size_t i = from; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out.Put((b >= 0x80 && b < 0xA0) ? High[b - 0x80] : b);
    }
}

// Cleans UTF-8 where it lies: every change makes the text shorter or keeps its length.
void CleanInPlace(std::string& bytes, size_t from)
{
    size_t to = 0;
    const size_t length = bytes.size();
    for (size_t i = from; i < length; ++i) {
        const char c = bytes[i];
        if (c == '\0')
            bytes[to++] = ' ';
        else if (c == '\r') {
            bytes[to++] = '\n';
            if (i + 1 < length && bytes[i + 1] == '\n')
                ++i;
        } else
            bytes[to++] = c;
    }
    bytes.resize(to);
}

bool IsUtf8Name(const wxString& charset)
{
    wxString name = charset.Upper();
    name.Replace("-", "");
    name.Replace("_", "");
    return name == "UTF8";
}

// False when the set is unknown or the bytes are not valid in it. Converted
// a block of lines at a time, so that no wide copy of a big text is made.
bool DecodeLocal(const std::string& bytes, const wxString& charset, CleanUtf8& out)
{
    if (charset.empty() || IsUtf8Name(charset))
        return false;
    wxLogNull quiet;
    wxCSConv conv(charset);
    if (!conv.IsOk())
        return false;
    constexpr size_t Block = size_t(1) << 20;
    size_t from = 0;
    while (from < bytes.size()) {
        size_t end = std::min(bytes.size(), from + Block);
        if (end < bytes.size()) {
            const size_t lineEnd = bytes.find('\n', end);
            end = lineEnd == std::string::npos ? bytes.size() : lineEnd + 1;
        }
        size_t length = 0;
        const wxWCharBuffer wide = conv.cMB2WC(bytes.data() + from, end - from, &length);
        if (!wide.data() || length == 0)
            return false;
        for (size_t i = 0; i < length; ++i)
            out.Put(static_cast<unsigned>(wide.data()[i]));
        from = end;
    }
    return true;
}

} // namespace

void DecodeTextToUtf8(std::string& bytes, const wxString& localCharset)
{
    const wxBOM mark = FileMark(bytes);
    const size_t utf8From = mark == wxBOM_UTF8 ? 3 : 0;
    if ((mark == wxBOM_None || mark == wxBOM_UTF8) &&
        IsStrictUtf8(bytes.data() + utf8From, bytes.size() - utf8From)) {
        CleanInPlace(bytes, utf8From);
        return;
    }
    std::string text;
    CleanUtf8 out(text);
    switch (mark) {
    case wxBOM_UTF32LE:
    case wxBOM_UTF32BE:
        DecodeUtf32(bytes, 4, mark == wxBOM_UTF32BE, out);
        break;
    case wxBOM_UTF16LE:
    case wxBOM_UTF16BE:
        DecodeUtf16(bytes, 2, mark == wxBOM_UTF16BE, out);
        break;
    case wxBOM_UTF8:
        text.reserve(bytes.size() + bytes.size() / 2);
        DecodeWindows1252(bytes, 3, out);
        break;
    default:
        text.reserve(bytes.size() + bytes.size() / 2);
        if (!DecodeLocal(bytes, localCharset, out)) {
            text.clear();
            CleanUtf8 again(text);
            DecodeWindows1252(bytes, 0, again);
        }
        break;
    }
    bytes.swap(text);
}

wxString LocalCharset()
{
    const char* name = nl_langinfo(CODESET);
    return name ? wxString::FromAscii(name) : wxString();
}
