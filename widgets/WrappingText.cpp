#include "widgets/WrappingText.h"

#include "widgets/ShownText.h"

#include <wx/display.h>

#include <algorithm>

namespace {

// The narrowest a wrapped text asks for: a word or two a line.
constexpr int kMinWidth = 100;

} // namespace

WrappingText::WrappingText(wxWindow* parent, wxWindowID id, const wxString& text, long style, const wxString& name)
    : wxStaticText(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, style | wxST_NO_AUTORESIZE, name)
{
    SetMinSize(wxSize(kMinWidth, -1));
    Bind(wxEVT_SIZE, &WrappingText::OnSize, this);
    SetText(text);
}

void WrappingText::SetText(const wxString& text)
{
    m_text = text;
    Rewrap(GetSize().x);
}

void WrappingText::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (event.GetSize().x != m_wrapWidth)
        Rewrap(event.GetSize().x);
}

void WrappingText::Rewrap(int width)
{
    m_wrapWidth = width;
    const int oldHeight = GetBestSize().y;
    // A course text of megabytes is cut to what a quarter of the screen's
    // height can show before the toolkit measures its words to wrap them.
    const int lines = std::max(1, wxDisplay(this).GetClientArea().GetHeight() / std::max(1, GetCharHeight()) / 4);
    const int room = std::max(width, kMinWidth);
    SetLabelText(ShownText(m_text, ShownCharacters(this, room, lines)));
    if (width > kMinWidth / 2) {
        Wrap(width);
        // A word wider than the width, or more lines than the room.
        const wxString wrapped = GetLabelText();
        const wxString shown = ShownLines(wrapped, this, width, lines);
        if (shown != wrapped)
            SetLabelText(shown);
    }
    InvalidateBestSize();
    // A new number of lines needs a new layout, but not from inside the
    // layout that sent the size.
    if (GetBestSize().y != oldHeight) {
        CallAfter([this] {
            if (wxWindow* parent = GetParent())
                parent->Layout();
        });
    }
}
