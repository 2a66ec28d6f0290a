#pragma once
// Counts heap allocations made through operator new, so frames can show what they allocate. The
// counting allocator (CountingAllocator.cpp, the `engine_counting_allocator` object library) is
// linked into the game, the benches and the engine tests; elsewhere the count stays 0.

#include <atomic>
#include <cstdint>

namespace eng {

inline std::atomic<uint64_t> heapAllocationCounter{0};

// Allocations since the process started (0 without the counting allocator).
inline uint64_t heapAllocations() {
    return heapAllocationCounter.load(std::memory_order_relaxed);
}

} // namespace eng
