#include "data/engine/HugePageAllocator.h"

#include <cstdint>

#include <sys/mman.h>

namespace {

constexpr size_t HugeFrom = size_t(4) << 20;
// The size of a huge page on the processors the program runs on.
constexpr size_t HugePage = size_t(2) << 20;

size_t Rounded(size_t bytes)
{
    return (bytes + HugePage - 1) / HugePage * HugePage;
}

} // namespace

// A big block is mapped on its own rather than taken from the heap: freed, it
// goes back to the system, so that small blocks never reuse its huge pages.
void* AllocateBigBlock(size_t bytes)
{
    if (bytes < HugeFrom)
        return ::operator new(bytes);
    // The kernel backs only whole aligned huge pages of a range.
    const size_t size = Rounded(bytes);
    void* mapped = mmap(nullptr, size + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    char* const start = static_cast<char*>(mapped);
    char* const block = start + (HugePage - reinterpret_cast<uintptr_t>(start) % HugePage) % HugePage;
    if (block > start)
        munmap(start, static_cast<size_t>(block - start));
    if (block + size < start + size + HugePage)
        munmap(block + size, static_cast<size_t>(start + size + HugePage - (block + size)));
    // A kernel without huge pages refuses; the block serves as it is.
    madvise(block, size, MADV_HUGEPAGE);
    return block;
}

void FreeBigBlock(void* block, size_t bytes)
{
    if (bytes < HugeFrom)
        ::operator delete(block);
    else
        munmap(block, Rounded(bytes));
}
