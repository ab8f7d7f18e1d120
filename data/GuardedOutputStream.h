#pragma once

#include <wx/stream.h>

// Stands between the ZIP writer and its file. A failure of the target is
// recorded here and hidden from the writer, which goes through its steps to
// the end: from then on bytes are taken and dropped, and the caller asks
// Failed() at the end.
class GuardedOutputStream : public wxOutputStream
{
public:
    explicit GuardedOutputStream(wxOutputStream& target);

    bool Failed() const { return m_failed; }
    bool IsSeekable() const override { return m_target.IsSeekable(); }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override;
    wxFileOffset OnSysSeek(wxFileOffset pos, wxSeekMode mode) override;
    wxFileOffset OnSysTell() const override;

private:
    wxOutputStream& m_target;
    wxFileOffset m_position = 0; // where the writer believes it is, once failed
    wxFileOffset m_end = 0;
    bool m_failed = false;
};
