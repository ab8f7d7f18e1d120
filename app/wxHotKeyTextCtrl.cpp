#include "app/wxHotKeyTextCtrl.h"

#include <wx/defs.h>

int KeyCodeToVirtualKey(int code)
{
    constexpr int virtualF1 = 0x70;
    if (code >= WXK_F1 && code <= WXK_F12)
        return virtualF1 + (code - WXK_F1);
    return code;
}
