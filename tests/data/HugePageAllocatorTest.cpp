#include "data/engine/HugePageAllocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>

namespace {

// The huge page as the kernel names it, as the allocator must read it.
size_t KernelHugePage()
{
    std::ifstream file("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size");
    size_t size = 0;
    return file >> size && size > 0 ? size : size_t(2) << 20;
}

} // namespace

// A block of two huge pages and more starts on one of the kernel's huge
// pages, whatever its size; every block is writable to its end.
TEST(HugePageAllocator, BigBlocksStartOnTheKernelsHugePage)
{
    const size_t page = KernelHugePage();
    for (const size_t bytes : {page / 2, 2 * page, 2 * page + 1, 5 * page - 7}) {
        BigBlock block = NewBigBlock(bytes);
        ASSERT_NE(block.get(), nullptr) << bytes;
        if (bytes >= 2 * page) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(block.get()) % page, 0u) << bytes;
        }
        std::memset(block.get(), 0x5A, bytes);
        EXPECT_EQ(block[bytes - 1], 0x5A) << bytes;
    }
}
