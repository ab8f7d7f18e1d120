#include "data/text/WideBuffer.h"

namespace {

// A line of a course or a word list fits: beyond, the room is given back.
constexpr size_t kKeep = size_t(1) << 16;

thread_local std::vector<wchar_t> t_buffer;
thread_local bool t_inUse = false;

} // namespace

WideBuffer::WideBuffer(size_t size) : m_buffer(t_inUse ? &m_own : &t_buffer)
{
    if (m_buffer->size() < size)
        m_buffer->resize(size);
    if (m_buffer == &t_buffer)
        t_inUse = true;
}

WideBuffer::~WideBuffer()
{
    if (m_buffer != &t_buffer)
        return;
    if (t_buffer.size() > kKeep)
        std::vector<wchar_t>().swap(t_buffer);
    t_inUse = false;
}

size_t WideBuffer::KeptSize()
{
    return t_buffer.capacity();
}
