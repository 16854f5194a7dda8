#pragma once
#include <cstddef>
#include <cstdint>

/// What the benchmarks read of the heap: the bytes in use (every allocator
/// that goes through malloc, Bullet's too) and a count of `operator new`
/// calls, so a benchmark can report memory per unit and allocations per frame.
namespace BenchMemory {
/// Bytes of the heap in use now.
std::size_t HeapInUse();
/// `operator new` calls since the program started.
std::uint64_t NewCalls();
}  // namespace BenchMemory
