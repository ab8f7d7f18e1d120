#include "widgets/WrappingText.h"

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
    SetLabelText(m_text);
    if (width > kMinWidth / 2)
        Wrap(width);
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
