#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

// Memory for the big arrays of a course. A block of 4 MiB and more is
// aligned to a huge page and the kernel is asked to back it with huge pages
// where it gives them only on request: loading a big course fills hundreds
// of MB of arrays, and small pages made a quarter of its CPU page faults.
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
