#include "widgets/ShownText.h"

wxString ShownText(const wxString& text, size_t characters)
{
    if (text.length() <= characters)
        return text;
    return text.Left(characters) + wxString::FromUTF8("\xE2\x80\xA6");
}
