#pragma once
// The records a skill run keeps in its instance's data bag (the damage pool,
// the target record, the effect and sound managers): made at the run's first
// use and let go when the instance is reset, so a record lives for one run.
// MakeRunData makes one the way std::make_shared does (the record and its
// shared count in one block), and the block of a record let go is kept on a
// free list of its type for the next run's record instead of going back to
// the heap, so a steady stream of runs allocates nothing for them.  A record
// is always constructed afresh; only its memory is reused.  A type's list
// holds at most as many blocks as there were records of it alive at once,
// and keeps them for the process.

#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>

namespace RunData {

template <class T>
class BlockAllocator {
public:
    using value_type = T;

    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) noexcept
    { }

    T* allocate(std::size_t n)
    {
        if (n == 1) {
            std::lock_guard lock(s_Lock);
            if (Node* node = s_Free) {
                s_Free = node->Next;
                node->~Node();
                return static_cast<T*>(static_cast<void*>(node));
            }
        }
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* block, std::size_t n) noexcept
    {
        if (n != 1) {
            std::allocator<T>().deallocate(block, n);
            return;
        }
        std::lock_guard lock(s_Lock);
        s_Free = ::new (static_cast<void*>(block)) Node{s_Free};
    }

    friend bool operator==(const BlockAllocator&, const BlockAllocator&) { return true; }

private:
    struct Node {
        Node* Next;
    };
    static_assert(sizeof(T) >= sizeof(Node), "a block too small for the free list");
    static_assert(alignof(T) >= alignof(Node), "a block aligned less than the free list");

    // Reached from here until the process ends (the blocks are not freed).
    static inline std::mutex s_Lock;
    static inline Node* s_Free = nullptr;
};

template <class T, class... A>
std::shared_ptr<T> Make(A&&... args)
{
    return std::allocate_shared<T>(BlockAllocator<T>(), std::forward<A>(args)...);
}

}  // namespace RunData
