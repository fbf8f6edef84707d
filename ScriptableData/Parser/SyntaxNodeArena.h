#pragma once
// The memory of the nodes one parse builds.  Nodes are allocated one after
// another in growing blocks and never freed one by one; the blocks go when
// the last node of the parse goes (every node's control block holds the
// arena through its allocator).  This keeps building and dropping a tree of
// many small nodes cheap, at the price that one node kept alive keeps the
// memory of its whole parse.

#include <cstddef>
#include <memory>
#include <vector>

namespace ScriptableData::Parser {

class SyntaxNodeArena {
public:
    SyntaxNodeArena() = default;
    SyntaxNodeArena(const SyntaxNodeArena&) = delete;
    SyntaxNodeArena& operator=(const SyntaxNodeArena&) = delete;

    void* Allocate(std::size_t size, std::size_t alignment);

private:
    static constexpr std::size_t FirstBlockSize = 4096;
    static constexpr std::size_t LargestBlockSize = 256 * 1024;

    std::vector<std::unique_ptr<std::byte[]>> m_Blocks;
    std::byte* m_Next = nullptr;
    std::size_t m_Left = 0;
    std::size_t m_NextBlockSize = FirstBlockSize;
};

template <class T>
class SyntaxNodeAllocator {
public:
    using value_type = T;

    explicit SyntaxNodeAllocator(std::shared_ptr<SyntaxNodeArena> arena) : m_Arena(std::move(arena)) {}
    template <class U>
    SyntaxNodeAllocator(const SyntaxNodeAllocator<U>& other) : m_Arena(other.Arena())
    {
    }

    T* allocate(std::size_t n) { return static_cast<T*>(m_Arena->Allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T*, std::size_t) noexcept {}

    const std::shared_ptr<SyntaxNodeArena>& Arena() const { return m_Arena; }

    template <class U>
    bool operator==(const SyntaxNodeAllocator<U>& other) const
    {
        return m_Arena == other.Arena();
    }

private:
    std::shared_ptr<SyntaxNodeArena> m_Arena;
};

}
