#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t t_allocations = 0;

void* Allocate(std::size_t size, std::size_t alignment) {
    ++t_allocations;
    // malloc gives the fundamental alignment; aligned_alloc wants a size that is a multiple of the alignment.
    void* block = alignment <= alignof(std::max_align_t)
                      ? std::malloc(size == 0 ? 1 : size)
                      : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (!block) throw std::bad_alloc();
    return block;
}

}  // namespace

// The library's other forms of new and delete call these. Not inlined, or the compiler takes the free() below for a
// mismatch with new.
[[gnu::noinline]] void* operator new(std::size_t size) { return Allocate(size, alignof(std::max_align_t)); }
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }

namespace tavimor::bench {

size_t AllocationsDuring(const std::function<void()>& work) {
    const size_t before = t_allocations;
    work();
    return t_allocations - before;
}

}  // namespace tavimor::bench
