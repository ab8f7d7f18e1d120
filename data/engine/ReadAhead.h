#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Runs a block reader on a thread of its own, a few blocks ahead of the
// caller: a course file inflates while the lines already inflated are read
// into the course. The reader is called on that thread only, one block after
// another, until it gives 0 bytes; the caller may look at the reader's state
// again once Next has returned false or the object is gone.
class ReadAhead
{
public:
    // Fills at most size bytes of buffer; 0 at the end of the data.
    using Reader = std::function<size_t(char* buffer, size_t size)>;

    ReadAhead(Reader reader, size_t blockSize, size_t blocks = 4);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The next block read; it stays valid until the next call. False at the
    // end. An exception of the reader (memory running out) is thrown here.
    bool Next(const char*& bytes, size_t& count);

private:
    void Run();

    Reader m_reader;
    std::vector<std::vector<char>> m_buffers;
    std::vector<size_t> m_counts;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    size_t m_filled = 0;   // blocks filled so far
    size_t m_taken = 0;    // blocks handed to the caller so far
    bool m_ended = false;  // the reader gave its last block
    bool m_stop = false;
    std::exception_ptr m_failure;
    std::thread m_thread;
};
