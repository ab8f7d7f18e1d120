#include "data/LowerCase.h"

#include <clocale>
#include <cwctype>
#include <locale.h>

namespace {

// Made once; null when the system lacks the locale.
locale_t UnicodeLocale()
{
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    return locale;
}

bool Between(wchar_t c, wchar_t first, wchar_t last) { return c >= first && c <= last; }

// Blocks where upper and lower case alternate: the even (or odd) code point
// is the capital and the next one its small letter.
wchar_t AlternatingPair(wchar_t c, bool capitalEven)
{
    return ((c % 2 == 0) == capitalEven) ? c + 1 : c;
}

} // namespace

wchar_t LowerCaseByTable(wchar_t c)
{
    if (c < 0x80)
        return Between(c, 'A', 'Z') ? c + 32 : c;
    // Latin-1: À to Þ except the multiplication sign.
    if (Between(c, 0xC0, 0xDE))
        return c == 0xD7 ? c : c + 32;
    // Latin Extended-A.
    if (c == 0x130)
        return 'i';
    if (c == 0x178)
        return 0xFF;
    if (Between(c, 0x100, 0x137) || Between(c, 0x14A, 0x177))
        return AlternatingPair(c, true);
    if (Between(c, 0x139, 0x148) || Between(c, 0x179, 0x17E))
        return AlternatingPair(c, false);
    // Greek.
    if (c == 0x386)
        return 0x3AC;
    if (Between(c, 0x388, 0x38A))
        return c + 37;
    if (c == 0x38C)
        return 0x3CC;
    if (Between(c, 0x38E, 0x38F))
        return c + 63;
    if (Between(c, 0x391, 0x3AB))
        return c == 0x3A2 ? c : c + 32;
    // Cyrillic.
    if (Between(c, 0x400, 0x40F))
        return c + 80;
    if (Between(c, 0x410, 0x42F))
        return c + 32;
    if (Between(c, 0x460, 0x481) || Between(c, 0x48A, 0x4BF) || Between(c, 0x4D0, 0x52F))
        return AlternatingPair(c, true);
    if (c == 0x4C0)
        return 0x4CF;
    if (Between(c, 0x4C1, 0x4CE))
        return AlternatingPair(c, false);
    // Armenian.
    if (Between(c, 0x531, 0x556))
        return c + 48;
    // Latin Extended Additional (Vietnamese and others).
    if (c == 0x1E9E)
        return 0xDF;
    if (Between(c, 0x1E00, 0x1E95) || Between(c, 0x1EA0, 0x1EFF))
        return AlternatingPair(c, true);
    return c;
}

wchar_t LowerCaseChar(wchar_t c)
{
    if (c < 0x80)
        return Between(c, 'A', 'Z') ? c + 32 : c;
    const locale_t locale = UnicodeLocale();
    if (locale == locale_t(nullptr))
        return LowerCaseByTable(c);
    return static_cast<wchar_t>(towlower_l(static_cast<wint_t>(c), locale));
}

void MakeLowerCase(wxString& text)
{
    for (wxString::iterator it = text.begin(); it != text.end(); ++it) {
        const wchar_t c = static_cast<wchar_t>((*it).GetValue());
        const wchar_t lower = LowerCaseChar(c);
        if (lower != c)
            *it = wxUniChar(static_cast<wxUint32>(lower));
    }
}

wxString LowerCase(const wxString& text)
{
    wxString lowered(text);
    MakeLowerCase(lowered);
    return lowered;
}
