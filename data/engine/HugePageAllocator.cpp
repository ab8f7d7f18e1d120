#include "data/engine/HugePageAllocator.h"

#include <cstdint>
#include <cstdio>

#include <sys/mman.h>

namespace {

// The kernel's huge page, which differs between processors and page sizes.
size_t ReadHugePage()
{
    constexpr size_t Usual = size_t(2) << 20;
    std::FILE* file = std::fopen("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size", "r");
    if (file == nullptr)
        return Usual;
    unsigned long long size = 0;
    const bool read = std::fscanf(file, "%llu", &size) == 1;
    std::fclose(file);
    // No page size is other than a power of two from a small page to 1 GiB.
    if (!read || size < 4096 || size > (size_t(1) << 30) || (size & (size - 1)) != 0)
        return Usual;
    return static_cast<size_t>(size);
}

size_t HugePage()
{
    static const size_t size = ReadHugePage();
    return size;
}

size_t HugeFrom()
{
    return 2 * HugePage();
}

size_t Rounded(size_t bytes)
{
    return (bytes + HugePage() - 1) / HugePage() * HugePage();
}

} // namespace

// A big block is mapped on its own rather than taken from the heap: freed, it
// goes back to the system, so that small blocks never reuse its huge pages.
void* AllocateBigBlock(size_t bytes)
{
    if (bytes < HugeFrom())
        return ::operator new(bytes);
    // The kernel backs only whole aligned huge pages of a range.
    const size_t page = HugePage();
    const size_t size = Rounded(bytes);
    void* mapped = mmap(nullptr, size + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    char* const start = static_cast<char*>(mapped);
    char* const block = start + (page - reinterpret_cast<uintptr_t>(start) % page) % page;
    if (block > start)
        munmap(start, static_cast<size_t>(block - start));
    if (block + size < start + size + page)
        munmap(block + size, static_cast<size_t>(start + size + page - (block + size)));
    // A kernel without huge pages refuses; the block serves as it is.
    madvise(block, size, MADV_HUGEPAGE);
    return block;
}

void FreeBigBlock(void* block, size_t bytes)
{
    if (bytes < HugeFrom())
        ::operator delete(block);
    else
        munmap(block, Rounded(bytes));
}
