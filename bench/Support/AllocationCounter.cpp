#include "bench/Support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
// Per thread and not atomic: counting then costs the side that allocates
// more next to nothing, and each measured loop runs on one thread.
thread_local std::uint64_t s_Allocations = 0;
}

std::uint64_t BenchSupport::AllocationCount() { return s_Allocations; }

// The pairs below are malloc and free, which the compiler cannot see match;
// out of line, so that it pairs no inlined malloc with a delete either.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++s_Allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The no-throw forms too (std::stable_sort's buffer takes one): left to the
// library, they would pair its allocator with the free above.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++s_Allocations;
    return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
