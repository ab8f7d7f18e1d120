#pragma once

#include <wx/string.h>

#include <functional>
#include <string>
#include <string_view>

class wxOutputStream;

// Builds the tagged lines of a course or settings file in large blocks and
// hands each block to the stream in one call. A text is written as UTF-8 with
// any line feed in it turned into a space, so that no text can become a line
// of its own.
class LineWriter
{
public:
    explicit LineWriter(wxOutputStream& out);

    // tag, text, line feed
    void Line(wxChar tag, const wxString& text);
    // The same for a text in the course's own form (TextPool).
    void PooledLine(wxChar tag, std::string_view text);
    // tag, the decimal number, line feed
    void Line(wxChar tag, int number);
    // section, one space, key, "=", value, line feed
    void SettingLine(wxChar section, const wxString& key, const wxString& value);

    // Hands over what is left; true when the stream took every byte.
    bool Finish();
    // Called after each block is handed over: long work can say that it is under way.
    void OnBlock(std::function<void()> handler) { m_onBlock = std::move(handler); }

private:
    void Tag(wxChar tag);
    void EndLine();
    void Flush();

    wxOutputStream& m_out;
    std::string m_block;
    std::function<void()> m_onBlock;
    bool m_ok = true;
};
