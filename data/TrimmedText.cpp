/*
 * Trims a by-value copy, so the caller's string stays unchanged.
 */
#include "data/TrimmedText.h"

wxString Trimmed(wxString text)
{
    text.Trim(true);
    text.Trim(false);
    return text;
}
