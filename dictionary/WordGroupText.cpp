#include "dictionary/WordGroupText.h"

#include "widgets/WindowText.h"

#include <wx/textctrl.h>

#include <string_view>
#include <utility>

namespace {

// The GTK text view keeps several times a text's size in line records and
// lays every line out in the background: a box of megabytes stays busy for
// minutes. A bigger text is shown up to the last line end before this size;
// the grouping still reads all of it.
constexpr size_t ShownBytes = size_t(2) << 20;

// Where the shown part of text ends: after a line feed when one lies in the
// shown part, else at the start of a UTF-8 sequence.
size_t ShownLength(const std::string& text)
{
    if (text.size() <= ShownBytes)
        return text.size();
    const size_t lineEnd = text.rfind('\n', ShownBytes - 1);
    if (lineEnd != std::string::npos)
        return lineEnd + 1;
    size_t end = ShownBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return end;
}

} // namespace

WordGroupText::WordGroupText(wxTextCtrl* box) : m_box(box)
{
}

void WordGroupText::Load(std::string utf8)
{
    m_wide = wxString();
    m_wideStale = true;
    m_utf8 = std::string();
    m_hasUtf8 = false;
    m_loading = true;
    m_shown = ShownLength(utf8);
    m_box->ChangeValue(FromCourse(std::string_view(utf8).substr(0, m_shown)));
    // As the toolkit's own setter does; a caret left at the end would make
    // the view lay out the whole text to show it.
    m_box->SetInsertionPoint(0);
    m_loading = false;
    m_utf8 = std::move(utf8);
    m_hasUtf8 = true;
}

void WordGroupText::Changed()
{
    if (m_loading)
        return;
    m_utf8 = std::string();
    m_hasUtf8 = false;
    m_wide = wxString();
    m_wideStale = true;
}

TextWords WordGroupText::Words()
{
    return m_hasUtf8 ? TextWords(m_utf8) : TextWords(Wide());
}

const wxString& WordGroupText::Wide()
{
    if (m_wideStale) {
        if (m_hasUtf8) {
            m_wide = FromCourse(std::string_view(m_utf8).substr(0, m_shown));
            // Only one form of a text that is shown whole is kept.
            if (m_shown == m_utf8.size()) {
                m_utf8 = std::string();
                m_hasUtf8 = false;
            }
        } else {
            m_wide = m_box->GetValue();
        }
        m_wideStale = false;
    }
    return m_wide;
}
