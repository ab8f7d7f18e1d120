#pragma once

#include <cstddef>
#include <vector>

// Room for the wide characters of one text being decoded, kept for the next
// text on the same thread: most texts are short, and a buffer made for each
// would cost more than its decoding. The room a big text needed is given
// back when its decoding ends, so that one long article does not pin it.
class WideBuffer
{
public:
    // Room for size wide characters.
    explicit WideBuffer(size_t size);
    ~WideBuffer();
    WideBuffer(const WideBuffer&) = delete;
    WideBuffer& operator=(const WideBuffer&) = delete;

    wchar_t* data() { return m_buffer->data(); }

    // The wide characters the thread keeps between texts.
    static size_t KeptSize();

private:
    std::vector<wchar_t>* m_buffer; // the thread's, or m_own while that is in use
    std::vector<wchar_t> m_own;
};
