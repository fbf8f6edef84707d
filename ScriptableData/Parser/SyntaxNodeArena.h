#pragma once
// The memory of one parse: the script's text and every node built from it.
// Nodes, their lists and the few texts the parser makes (a sign folded into
// a number) are allocated one after another in blocks and never freed one
// by one; the blocks go at once when the arena goes.  Node ids
// are views into the arena's copy of the text, so no id is copied either.
//
// Nodes own nothing outside the arena, so the arena does not run their
// destructors: dropping a tree of any size costs a few block frees.  The
// objects that do own memory elsewhere (a top-level statement's resource
// name) are made with CreateWithDestructor.
//
// Blocks are of one size and kept in a process-wide pool for the next
// parse, up to a bound, as the heap keeps the small blocks of freed objects
// for the next allocation: memory fresh from the system costs a page fault
// per page on first use, which for a large script is a fifth of its parse.
//
// The script file's top-level statements hold the arena through shared
// pointers, so one statement kept alive keeps its whole parse.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ScriptableData::Parser {

class SyntaxNodeArena {
public:
    // An arena that keeps the text (the parse's tokens view it).
    static std::shared_ptr<SyntaxNodeArena> ForText(std::string text);

    SyntaxNodeArena() = default;
    ~SyntaxNodeArena();
    SyntaxNodeArena(const SyntaxNodeArena&) = delete;
    SyntaxNodeArena& operator=(const SyntaxNodeArena&) = delete;

    std::string_view Text() const { return m_Text; }

    void* Allocate(std::size_t size, std::size_t alignment)
    {
        // Alignments are powers of two, at most that of std::max_align_t.
        const std::size_t skip = (alignment - reinterpret_cast<std::uintptr_t>(m_Next) % alignment) % alignment;
        if (m_Next != nullptr && size <= LargestPooledRequest && skip + size <= m_Left) {
            std::byte* result = m_Next + skip;
            m_Next = result + size;
            m_Left -= skip + size;
            return result;
        }
        return AllocateSlow(size);
    }
    // An object whose destructor the arena never runs.
    template <class T, class... Args>
    T* Create(Args&&... args)
    {
        return ::new (Allocate(sizeof(T), alignof(T))) T(std::forward<Args>(args)...);
    }
    // An object destroyed with the arena, in reverse order of creation.
    template <class T, class... Args>
    T* CreateWithDestructor(Args&&... args)
    {
        // Room first, so that a failed push cannot lose the object's destruction.
        ReserveOneMore(m_Destructors);
        T* object = Create<T>(std::forward<Args>(args)...);
        m_Destructors.push_back(Destructor{object, [](void* p) { static_cast<T*>(p)->~T(); }});
        return object;
    }
    // A copy of the two texts joined, which lives as long as the arena.
    std::string_view CopyText(std::string_view first, std::string_view second = {});

    static constexpr std::size_t BlockSize = 64 * 1024;
    // Larger requests get memory of their own rather than most of a block.
    static constexpr std::size_t LargestPooledRequest = BlockSize / 4;
    // The most memory the pool keeps for later parses.
    static constexpr std::size_t MaxPooledBytes = 64 * 1024 * 1024;

private:
    void* AllocateSlow(std::size_t size);
    template <class V>
    static void ReserveOneMore(V& list)
    {
        if (list.size() == list.capacity())
            list.reserve(list.empty() ? 16 : list.size() * 2);
    }

    struct Destructor {
        void* Object;
        void (*Destroy)(void*);
    };

    std::string m_Text;
    std::vector<std::byte*> m_Blocks;
    std::vector<std::unique_ptr<std::byte[]>> m_LargeAllocations;
    std::vector<Destructor> m_Destructors;
    std::byte* m_Next = nullptr;
    std::size_t m_Left = 0;
};

// The allocator of the nodes' lists: the arena's memory, or the heap for a
// node made outside any parse (deallocate then frees, as the list's
// destructor runs).  A list keeps its allocator for life: assigning or
// moving another list into it copies or moves the elements into its own
// memory unless both share an arena.
template <class T>
class SyntaxNodeAllocator {
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::false_type;
    using propagate_on_container_swap = std::false_type;
    using is_always_equal = std::false_type;

    SyntaxNodeAllocator() noexcept = default;
    explicit SyntaxNodeAllocator(SyntaxNodeArena* arena) noexcept
        : m_Arena(arena)
    { }
    template <class U>
    SyntaxNodeAllocator(const SyntaxNodeAllocator<U>& other) noexcept
        : m_Arena(other.Arena())
    { }

    T* allocate(std::size_t n)
    {
        if (m_Arena == nullptr)
            return std::allocator<T>().allocate(n);
        // NOLINTNEXTLINE(bugprone-sizeof-expression): T may itself be a pointer type
        return static_cast<T*>(m_Arena->Allocate(n * sizeof(T), alignof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        if (m_Arena == nullptr)
            std::allocator<T>().deallocate(p, n);
    }

    SyntaxNodeArena* Arena() const noexcept { return m_Arena; }

    template <class U>
    bool operator==(const SyntaxNodeAllocator<U>& other) const noexcept
    {
        return m_Arena == other.Arena();
    }

private:
    SyntaxNodeArena* m_Arena = nullptr;
};

}
