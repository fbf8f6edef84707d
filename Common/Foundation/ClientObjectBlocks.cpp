#include "Common/Foundation/ClientObjectBlocks.h"

#include <algorithm>
#include <new>

namespace {
constexpr std::size_t kAlign = alignof(std::max_align_t);

constexpr std::size_t RoundUp(std::size_t size) { return (size + kAlign - 1) / kAlign * kAlign; }
}

// Before each object: the block it lies in, or null for an object of another
// size, which has an allocation of its own.  A free slot's room holds the
// next free slot of its block.
struct alignas(std::max_align_t) ClientObjectBlocks::Slot {
    Block* m_Owner = nullptr;

    void* Room() { return reinterpret_cast<unsigned char*>(this) + sizeof(Slot); }
    static Slot* Of(void* room) { return reinterpret_cast<Slot*>(static_cast<unsigned char*>(room) - sizeof(Slot)); }
    Slot*& NextFree() { return *static_cast<Slot**>(Room()); }
};

struct alignas(std::max_align_t) ClientObjectBlocks::Block {
    Block* m_Previous = nullptr;
    Block* m_Next = nullptr;
    // Slots given back, then the slots never used yet (from m_Fresh on).
    Slot* m_Free = nullptr;
    std::uint32_t m_Capacity = 0;
    std::uint32_t m_Fresh = 0;
    std::uint32_t m_Used = 0;

    bool HasRoom() const { return m_Free != nullptr || m_Fresh < m_Capacity; }
    Slot* At(std::uint32_t index, std::size_t stride)
    {
        return reinterpret_cast<Slot*>(reinterpret_cast<unsigned char*>(this) + sizeof(Block) + index * stride);
    }
};

ClientObjectBlocks::~ClientObjectBlocks()
{
    // Only blocks whose objects were never dropped (a leak elsewhere) are left.
    for (Block* block = m_First; block;) {
        Block* next = block->m_Next;
        ::operator delete(block);
        block = next;
    }
}

void* ClientObjectBlocks::Allocate(std::size_t size)
{
    // A free slot's room holds the link to the next free one.
    const std::size_t room = RoundUp(std::max(size, sizeof(std::uintptr_t)));
    std::lock_guard<std::mutex> lock(m_Lock);
    if (m_SlotSize == 0)
        m_SlotSize = room;
    if (room != m_SlotSize) {
        auto* single = ::new (::operator new(sizeof(Slot) + room)) Slot;
        return single->Room();
    }
    const std::size_t stride = sizeof(Slot) + m_SlotSize;
    Block* block = m_First;
    if (!block || !block->HasRoom()) {
        // Each new block doubles the room made so far, between the bounds.
        const auto capacity = std::uint32_t(std::clamp<std::size_t>(m_SlotTotal, c_MinBlockSlots, c_MaxBlockSlots));
        block = ::new (::operator new(sizeof(Block) + capacity * stride)) Block;
        block->m_Capacity = capacity;
        LinkFront(block);
        ++m_BlockCount;
        m_SlotTotal += capacity;
    }
    Slot* slot = block->m_Free;
    if (slot)
        block->m_Free = slot->NextFree();
    else
        slot = ::new (block->At(block->m_Fresh++, stride)) Slot;
    slot->m_Owner = block;
    ++block->m_Used;
    ++m_LiveCount;
    if (!block->HasRoom())
        MoveToBack(block);
    return slot->Room();
}

void ClientObjectBlocks::Deallocate(void* pointer) noexcept
{
    if (!pointer)
        return;
    Slot* slot = Slot::Of(pointer);
    Block* block = slot->m_Owner;
    if (!block) {
        ::operator delete(slot);
        return;
    }
    std::lock_guard<std::mutex> lock(m_Lock);
    --m_LiveCount;
    if (--block->m_Used == 0) {
        Unlink(block);
        --m_BlockCount;
        m_SlotTotal -= block->m_Capacity;
        ::operator delete(block);
        return;
    }
    const bool wasFull = !block->HasRoom();
    slot->NextFree() = block->m_Free;
    block->m_Free = slot;
    if (wasFull)
        MoveToFront(block);
}

std::size_t ClientObjectBlocks::BlockCount() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_BlockCount;
}

std::size_t ClientObjectBlocks::LiveCount() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_LiveCount;
}

void ClientObjectBlocks::Unlink(Block* block) noexcept
{
    (block->m_Previous ? block->m_Previous->m_Next : m_First) = block->m_Next;
    (block->m_Next ? block->m_Next->m_Previous : m_Last) = block->m_Previous;
    block->m_Previous = nullptr;
    block->m_Next = nullptr;
}

void ClientObjectBlocks::LinkFront(Block* block) noexcept
{
    block->m_Next = m_First;
    (m_First ? m_First->m_Previous : m_Last) = block;
    m_First = block;
}

void ClientObjectBlocks::LinkBack(Block* block) noexcept
{
    block->m_Previous = m_Last;
    (m_Last ? m_Last->m_Next : m_First) = block;
    m_Last = block;
}

void ClientObjectBlocks::MoveToFront(Block* block) noexcept
{
    Unlink(block);
    LinkFront(block);
}

void ClientObjectBlocks::MoveToBack(Block* block) noexcept
{
    Unlink(block);
    LinkBack(block);
}
