/*
 * Gathers finished lines in one string and gives it to the stream once it has reached BlockSize.
 * The line methods put down a tag, then the text, and close with EndLine, where a full block is
 * noticed. Finish has to come last: it writes the remainder and tells whether a write failed.
 */
#include "data/engine/LineWriter.h"

#include "data/text/Utf8Text.h"

#include <wx/stream.h>

#include <charconv>

namespace {

constexpr size_t BlockSize = 1 << 20;

} // namespace

LineWriter::LineWriter(wxOutputStream& out) : m_out(out)
{
    // The size is tested after a line is complete, so a block runs past BlockSize; the margin
    // spares a reallocation for lines of usual length.
    m_block.reserve(BlockSize + 4096);
}

void LineWriter::Tag(wxChar tag)
{
    // Tags are single bytes in the file; the readers give a byte back as the
    // character of the same value.
    const unsigned value = static_cast<unsigned>(tag);
    if (value < 0x100)
        m_block += static_cast<char>(value);
    else
        AppendUtf8(m_block, wxString(tag), true);
}

void LineWriter::EndLine()
{
    m_block += '\n';
    if (m_block.size() >= BlockSize)
        Flush();
}

void LineWriter::Line(wxChar tag, const wxString& text)
{
    Tag(tag);
    AppendUtf8(m_block, text, true);
    EndLine();
}

void LineWriter::PooledLine(wxChar tag, std::string_view text)
{
    Tag(tag);
    AppendAsUtf8(m_block, text, true);
    EndLine();
}

void LineWriter::Line(wxChar tag, int number)
{
    Tag(tag);
    // The longest 32-bit value, -2147483648, takes 11 characters, so the conversion cannot run out
    // of room.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    m_block.append(digits, result.ptr);
    EndLine();
}

void LineWriter::SettingLine(wxChar section, const wxString& key, const wxString& value)
{
    Tag(section);
    m_block += ' ';
    AppendUtf8(m_block, key, true);
    m_block += '=';
    AppendUtf8(m_block, value, true);
    EndLine();
}

void LineWriter::Flush()
{
    if (m_block.empty())
        return;
    // After a failed write later blocks are dropped, but still cleared, so memory does not pile
    // up.
    if (m_ok) {
        m_out.Write(m_block.data(), m_block.size());
        m_ok = m_out.LastWrite() == m_block.size() && m_out.IsOk();
    }
    m_block.clear();
    if (m_onBlock)
        m_onBlock();
}

bool LineWriter::Finish()
{
    Flush();
    return m_ok;
}
