/*
 * Puts plain text on the system clipboard, which takes ownership of the data object.
 */
#include "learn/TextClipboard.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

void PutTextOnClipboard(const wxString& text)
{
    if (text.empty() || !wxTheClipboard->Open())
        return;
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
}
