#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// The lines of one article, cut once at its line feeds, empty lines dropped.
// Lines of the same text share one number, so that a line repeated a million
// times is taken apart once, and an article that many entries share is cut
// only once.
class StarDictLines
{
public:
    // Decodes the article's bytes as StrictUtf8 does (bytes that are not
    // valid UTF-8 give an empty article) into the text kept from article to
    // article: a long article then costs no fresh memory each time.
    void Decode(const char* bytes, size_t length);
    // The article, to be changed before it is cut.
    wxString& Text() { return m_text; }
    void Cut();

    // Lines in article order, each as the number of its text.
    const std::vector<uint32_t>& Lines() const { return m_lines; }
    // Distinct texts.
    size_t Texts() const { return m_begins.size(); }
    const wxChar* Begin(uint32_t text) const { return m_text.wc_str() + m_begins[text]; }
    const wxChar* End(uint32_t text) const { return Begin(text) + m_lengths[text]; }

private:
    wxString m_text;
    std::vector<wchar_t> m_decoded;
    std::vector<uint32_t> m_lines;
    std::vector<size_t> m_begins;
    std::vector<size_t> m_lengths;
    // Open addressing over the text numbers, reused from article to article.
    std::vector<uint32_t> m_slots;
};
