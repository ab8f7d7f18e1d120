#pragma once

#include "dictionary/core/TextWords.h"

#include <wx/string.h>

#include <string>

class wxTextCtrl;

// The text of the Groups page's text box. A text loaded from a file is kept
// as the UTF-8 it was decoded into, and the box gets only the part it shows:
// a wide copy of a big text costs four times its size, and reading the box
// back costs seconds. The box is read only after the learner changed it.
class WordGroupText
{
public:
    explicit WordGroupText(wxTextCtrl* box);

    // Shows text in the box, a big one only in part; all of it is the text
    // that is grouped until the box changes.
    void Load(std::string utf8);
    // The box's text-change handler; the change Load itself makes is not one.
    void Changed();

    // A cutter over the text; valid until the next call of this object.
    TextWords Words();
    // The text as the box holds it (the find dialog searches what it shows),
    // made once after each change.
    const wxString& Wide();

private:
    wxTextCtrl* m_box;
    std::string m_utf8;
    bool m_hasUtf8 = false;
    size_t m_shown = 0;
    wxString m_wide;
    bool m_wideStale = true;
    bool m_loading = false;
};
