#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

// Memory for the big arrays of a course. Loading a big course fills hundreds
// of MB of arrays, and on small pages much of its CPU goes on page faults.
// So a block of two huge pages and more is mapped on its own, aligned to a
// huge page, and the kernel is asked to back it with huge pages, which it
// gives where transparent huge pages are on "madvise" only on that request.
// Without it the XMLittre course takes 1.46 times the CPU to load (10 of 10
// pairs, transparent huge pages on "madvise"). A huge page has the kernel's
// size, 2 MiB where the kernel names none.
void* AllocateBigBlock(size_t bytes);
void FreeBigBlock(void* block, size_t bytes);

template <typename T> struct HugePageAllocator
{
    using value_type = T;

    HugePageAllocator() = default;
    template <typename U> HugePageAllocator(const HugePageAllocator<U>&) {}

    T* allocate(size_t count) { return static_cast<T*>(AllocateBigBlock(count * sizeof(T))); }
    void deallocate(T* block, size_t count) { FreeBigBlock(block, count * sizeof(T)); }

    template <typename U> bool operator==(const HugePageAllocator<U>&) const { return true; }
    template <typename U> bool operator!=(const HugePageAllocator<U>&) const { return false; }
};

template <typename T> using BigVector = std::vector<T, HugePageAllocator<T>>;

// A block of bytes, left uninitialised, that frees itself.
struct BigBlockFree
{
    size_t bytes = 0;
    void operator()(char* block) const { FreeBigBlock(block, bytes); }
};
using BigBlock = std::unique_ptr<char[], BigBlockFree>;

inline BigBlock NewBigBlock(size_t bytes)
{
    return BigBlock(static_cast<char*>(AllocateBigBlock(bytes)), BigBlockFree{bytes});
}
