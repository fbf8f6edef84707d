#pragma once
// Heap allocations, per thread, counted by a replacement of the
// global operator new, for the benchmarks that report allocations per
// operation.  A program gets the replacement by linking
// bench_allocation_counter (bench/CMakeLists.txt).

#include <cstdint>

namespace BenchSupport {

// Every operator new and new[] so far on the calling thread.
std::uint64_t AllocationCount();

}
