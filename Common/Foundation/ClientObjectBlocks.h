#pragma once
// The memory of a pool's objects, made in blocks of slots: one allocation
// gives room for up to 256 objects (each with its shared pointer's control
// block, made by std::allocate_shared through ClientObjectBlockAllocator),
// so a pool that grows by thousands of objects at once, as after a trim,
// allocates a few dozen times instead of once per object.
//
// A block is freed as soon as the last object in it is dropped, so dropping
// idle objects still gives their memory back.  A block that keeps one live
// object (an object out of the pool, or one still idle) keeps its other
// slots with it, unused, for as long as that object lives; new objects take
// those free slots before a new block is made, so a pool never holds more
// free room than its blocks' partly used ones.
//
// Any thread allocates and frees; a lock guards the blocks, and it is taken
// only when an object is made or dropped, never when one is lent or given back.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

class ClientObjectBlocks {
public:
    static constexpr std::uint32_t c_MinBlockSlots = 16;
    static constexpr std::uint32_t c_MaxBlockSlots = 256;

    ClientObjectBlocks() = default;
    ClientObjectBlocks(const ClientObjectBlocks&) = delete;
    ClientObjectBlocks& operator=(const ClientObjectBlocks&) = delete;
    // Every object made here is gone by then (each one's allocator holds these blocks).
    ~ClientObjectBlocks();

    // Room for one object of size bytes, aligned for any fundamental type.
    // The first size asked for is the slot size; any other size gets an
    // allocation of its own.  Throws std::bad_alloc when no memory is left.
    void* Allocate(std::size_t size);
    // Gives back what Allocate gave.
    void Deallocate(void* pointer) noexcept;

    // Blocks and the objects in them (momentary values, for tests).
    std::size_t BlockCount() const;
    std::size_t LiveCount() const;

private:
    struct Block;
    struct Slot;

    // Moves a block to the front (it has free slots) or the back (it is full).
    void MoveToFront(Block* block) noexcept;
    void MoveToBack(Block* block) noexcept;
    void Unlink(Block* block) noexcept;
    void LinkFront(Block* block) noexcept;
    void LinkBack(Block* block) noexcept;

    mutable std::mutex m_Lock;
    std::size_t m_SlotSize = 0;
    // Blocks with a free slot come first, full ones after them.
    Block* m_First = nullptr;
    Block* m_Last = nullptr;
    std::size_t m_BlockCount = 0;
    std::size_t m_SlotTotal = 0;
    std::size_t m_LiveCount = 0;
};

// An allocator of one object at a time from shared blocks, for std::allocate_shared.
template <class T>
class ClientObjectBlockAllocator {
public:
    using value_type = T;

    explicit ClientObjectBlockAllocator(std::shared_ptr<ClientObjectBlocks> blocks) noexcept
        : m_Blocks(std::move(blocks))
    { }
    template <class U>
    // NOLINTNEXTLINE(google-explicit-constructor): allocators convert implicitly when rebound
    ClientObjectBlockAllocator(const ClientObjectBlockAllocator<U>& other) noexcept
        : m_Blocks(other.Blocks())
    { }

    T* allocate(std::size_t count)
    {
        static_assert(alignof(T) <= alignof(std::max_align_t), "a slot is aligned for fundamental types only");
        if (count != 1)
            return static_cast<T*>(::operator new(count * sizeof(T)));
        return static_cast<T*>(m_Blocks->Allocate(sizeof(T)));
    }
    void deallocate(T* pointer, std::size_t count) noexcept
    {
        if (count != 1) {
            ::operator delete(pointer);
            return;
        }
        m_Blocks->Deallocate(pointer);
    }

    const std::shared_ptr<ClientObjectBlocks>& Blocks() const noexcept { return m_Blocks; }

    template <class U>
    bool operator==(const ClientObjectBlockAllocator<U>& other) const noexcept
    {
        return m_Blocks == other.Blocks();
    }

private:
    std::shared_ptr<ClientObjectBlocks> m_Blocks;
};
