/*
 * Keeps a position and an end of its own beside the target's, so that writes, seeks and tells
 * still agree with each other after the target has failed.
 */
#include "data/GuardedOutputStream.h"

#include <algorithm>

GuardedOutputStream::GuardedOutputStream(wxOutputStream& target) : m_target(target)
{
    const wxFileOffset at = target.IsSeekable() ? target.TellO() : 0;
    m_position = at == wxInvalidOffset ? 0 : at;
    m_end = m_position;
}

size_t GuardedOutputStream::OnSysWrite(const void* buffer, size_t size)
{
    if (!m_failed) {
        m_target.Write(buffer, size);
        if (m_target.LastWrite() != size || !m_target.IsOk())
            m_failed = true;
    }
    m_position += static_cast<wxFileOffset>(size);
    // Writing over earlier bytes leaves the end alone: with the end at 100, 4 bytes written at 10
    // give position 14 and end 100.
    m_end = std::max(m_end, m_position);
    return size;
}

wxFileOffset GuardedOutputStream::OnSysSeek(wxFileOffset pos, wxSeekMode mode)
{
    wxFileOffset to = pos;
    if (mode == wxFromCurrent)
        to = m_position + pos;
    else if (mode == wxFromEnd)
        to = m_end + pos;
    if (to < 0)
        return wxInvalidOffset;
    if (!m_failed && m_target.SeekO(to, wxFromStart) != to)
        m_failed = true;
    m_position = to;
    return to;
}

wxFileOffset GuardedOutputStream::OnSysTell() const
{
    return m_position;
}
