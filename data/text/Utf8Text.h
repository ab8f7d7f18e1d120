#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>
#include <string_view>

class wxOutputStream;

// Reads the multi-byte sequence at p (whose first byte is not ASCII) as strict
// UTF-8: on success cp is its code point and p is past it; false, with p left
// as it was, for an overlong form, a surrogate, a code point beyond U+10FFFF,
// a bad or missing continuation byte. With toolkitRange, surrogates and code
// points up to 0x13FFFF are taken, as the toolkit's UTF-8 takes them.
inline bool ReadUtf8Sequence(const unsigned char*& p, const unsigned char* end, unsigned& cp,
                             bool toolkitRange = false)
{
    const unsigned b = *p;
    unsigned need;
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
        return false;
    }
    if (static_cast<size_t>(end - p) <= need)
        return false;
    for (unsigned i = 1; i <= need; ++i) {
        const unsigned c = p[i];
        if ((c & 0xC0) != 0x80)
            return false;
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < min || (!toolkitRange && (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))))
        return false;
    p += need + 1;
    return true;
}

// Whether UTF-8 can carry the code point: no surrogate, none beyond U+10FFFF.
inline bool IsUtf8CodePoint(unsigned cp)
{
    return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

// Reads one character at p and steps past it. What is not valid UTF-8 reads
// as U+FFFD: a sequence of the toolkit's range (a surrogate, a value beyond
// U+10FFFF) as one, any other byte that starts no sequence as one each.
inline unsigned ReadUtf8Char(const unsigned char*& p, const unsigned char* end)
{
    if (*p < 0x80)
        return *p++;
    unsigned cp;
    if (!ReadUtf8Sequence(p, end, cp, true)) {
        ++p;
        return 0xFFFD;
    }
    return IsUtf8CodePoint(cp) ? cp : 0xFFFD;
}

// How many bytes AppendUtf8CodePoint writes for the code point.
inline size_t Utf8Length(unsigned cp)
{
    return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 || !IsUtf8CodePoint(cp) ? 3 : 4;
}

// Appends the UTF-8 bytes of one code point; one that UTF-8 cannot carry
// becomes U+FFFD.
inline void AppendUtf8CodePoint(std::string& out, unsigned cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
        return;
    }
    if (!IsUtf8CodePoint(cp))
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

// Decodes strict UTF-8 (no overlong forms, surrogates or code points beyond
// U+10FFFF). Returns false and leaves out empty when the bytes are not UTF-8.
bool DecodeUtf8(const char* bytes, size_t length, wxString& out);

// Appends the UTF-8 bytes of length wide characters; a code point that UTF-8
// cannot carry becomes U+FFFD. With lineFeedAsSpace a line feed becomes a
// space, so that the text stays on one line of a file.
void AppendUtf8(std::string& out, const wchar_t* text, size_t length, bool lineFeedAsSpace);
void AppendUtf8(std::string& out, const wxString& text, bool lineFeedAsSpace);

// Whether the bytes are strict UTF-8, and so already in the course's form.
bool IsStrictUtf8(const char* bytes, size_t length);
// Whether they are UTF-8 as the toolkit reads it, less its overlong forms:
// surrogates and code points up to 0x13FFFF are taken, and the bytes are in
// the course's form too.
bool IsToolkitUtf8(const char* bytes, size_t length);
// Appends the bytes as a file holds them: what is not valid UTF-8 becomes
// U+FFFD, as ReadUtf8Char reads it, and, with lineFeedAsSpace, a line feed
// a space.
void AppendAsUtf8(std::string& out, std::string_view bytes, bool lineFeedAsSpace);

// Writes the UTF-8 bytes of text to out, without a terminating zero.
void WriteUtf8(wxOutputStream& out, const wxString& text);
