#pragma once

#include <wx/stattext.h>

// A static text that wraps its words to the width its sizer gives it, instead
// of asking for the width of its longest line: a long help text or a long
// translation would otherwise make the page wider than the window.
// Add it to its sizer with wxEXPAND; align the lines with the style
// (wxALIGN_CENTRE_HORIZONTAL).
class WrappingText : public wxStaticText
{
public:
    WrappingText(wxWindow* parent, wxWindowID id, const wxString& text, long style, const wxString& name);

    // The text is shown as typed: an '&' is no mnemonic.
    void SetText(const wxString& text);
    const wxString& GetText() const { return m_text; }

private:
    void OnSize(wxSizeEvent& event);
    void Rewrap(int width);

    wxString m_text;
    int m_wrapWidth = -1;
};
