/*
 * Hands blocks from a worker thread to the caller through a ring of buffers, block n lying in
 * buffer n modulo their number. The counters m_filled and m_taken change under the mutex and
 * decide whose buffer is whose, so the reading itself needs no lock. Both sides wait on the same
 * condition variable.
 */
#include "data/engine/ReadAhead.h"

// With a single buffer, which the caller is counted as holding, Run would wait forever.
ReadAhead::ReadAhead(Reader reader, size_t blockSize, size_t blocks)
    : m_reader(std::move(reader)), m_buffers(blocks < 2 ? 2 : blocks, std::vector<char>(blockSize)),
      m_counts(m_buffers.size(), 0)
{
    m_thread = std::thread([this] { Run(); });
}

ReadAhead::~ReadAhead()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    // m_stop is looked at between blocks, so this waits for a reader call under way to return.
    m_thread.join();
}

void ReadAhead::Run()
{
    for (size_t block = 0;; ++block) {
        {
            // The caller holds one block (the one taken last) until it asks
            // for the next: a buffer is free once it has moved past it.
            std::unique_lock<std::mutex> lock(m_mutex);
            // With 4 buffers and none taken, blocks 0 to 2 are filled and block 3 waits for the
            // first Next.
            m_changed.wait(lock, [&] { return m_stop || block < m_taken + m_buffers.size() - 1; });
            if (m_stop)
                return;
        }
        const size_t at = block % m_buffers.size();
        size_t count = 0;
        std::exception_ptr failure;
        try {
            count = m_reader(m_buffers[at].data(), m_buffers[at].size());
        } catch (...) {
            // count is still 0 here, so a failure also ends the loop.
            failure = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_failure = failure;
            if (count == 0) {
                m_ended = true;
            } else {
                m_counts[at] = count;
                ++m_filled;
            }
        }
        m_changed.notify_all();
        if (count == 0)
            return;
    }
}

bool ReadAhead::Next(const char*& bytes, size_t& count)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [&] { return m_taken < m_filled || m_ended; });
    // Blocks filled before a failure are handed out first; after them, every further call throws
    // it again.
    if (m_taken >= m_filled) {
        if (m_failure)
            std::rethrow_exception(m_failure);
        return false;
    }
    const size_t at = m_taken % m_buffers.size();
    ++m_taken;
    lock.unlock();
    m_changed.notify_all();
    bytes = m_buffers[at].data();
    count = m_counts[at];
    return true;
}
