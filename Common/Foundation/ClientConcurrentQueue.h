#pragma once
// An unbounded lock-free FIFO queue for any number of producing and consuming
// threads.
//
// Items live in blocks of slots linked from the oldest block (head) to the
// newest (tail); positions are handed out by fetch-and-add on a block's
// enqueue and dequeue indices (after Correia and Ramalhete's array queue).
// A producer moves its item into the slot of its position and publishes it
// by compare-and-swap on the slot's state; a consumer takes positions in
// order and reads the item once published.  A consumer that meets a position
// whose producer has not finished (see Claimed) waits a moment, then takes
// the position away (its state becomes taken): that producer's
// compare-and-swap fails and it posts again at a later position, so no
// thread ever waits for one that was preempted.  A producer that finds the
// tail block full links a new one with its item in the first slot.  Blocks
// taken off the front are retired to the hazard-pointer domain, so a thread
// still reading one never reads freed memory; a thread keeps the block it
// posts to, and the one it takes from, in held slots, so that only moving to
// another block costs a publication.
//
// Every block knows the position of its first slot, so the count is the
// tail's position minus the head's: there is no counter that every post and
// every take would touch.  Blocks are reused (see BlockCache), so steady use
// allocates nothing.
//
// T must be default-constructible and nothrow-movable, and its moves must not
// use a queue of this kind (they run while a block is held); the empty value
// is T{}.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>

#include "Common/Foundation/ClientHazardPointers.h"
#include "Common/Foundation/ClientSpinWait.h"

// Who takes from a queue: any thread, or only one (an action queue's owner).
// The only taker moves the take index without a read-modify-write, and reads
// the head block unprotected: only takers retire blocks off the front.
enum class ClientQueueTakers { Any, One };

template <class T, ClientQueueTakers Takers = ClientQueueTakers::Any>
class ClientConcurrentQueue {
    static_assert(std::is_nothrow_move_constructible_v<T> && std::is_nothrow_move_assignable_v<T>,
                  "an item moved into a slot must be able to move out again");

public:
    ClientConcurrentQueue()
    {
        Block* first = BlockCache::Instance().Take(0);
        m_Head.store(first, std::memory_order_relaxed);
        m_Tail.store(first, std::memory_order_relaxed);
    }
    // No other thread may use the queue any more.
    ~ClientConcurrentQueue()
    {
        Block* block = m_Head.load(std::memory_order_relaxed);
        std::uint32_t from = block->m_DequeueIndex.load(std::memory_order_relaxed);
        while (block) {
            const std::uint32_t to = std::min(block->m_EnqueueIndex.load(std::memory_order_relaxed), kBlockSize);
            for (std::uint32_t index = from; index < to; ++index) {
                if (block->At(index).m_State.load(std::memory_order_relaxed) == kFull)
                    block->At(index).Item()->~T();
            }
            Block* next = block->m_Next.load(std::memory_order_relaxed);
            BlockCache::Instance().Give(block);
            block = next;
            from = 0;
        }
    }
    ClientConcurrentQueue(const ClientConcurrentQueue&) = delete;
    ClientConcurrentQueue& operator=(const ClientConcurrentQueue&) = delete;

    void Enqueue(T item)
    {
        Protection protection(kPostingSlot);
        for (;;) {
            Block* tail = protection.Protect(m_Tail);
            const std::uint32_t index = tail->m_EnqueueIndex.fetch_add(1, std::memory_order_acq_rel);
            if (index < kBlockSize) {
                if (tail->At(index).Publish(item))
                    return;
                continue;  // a consumer took the position away; item is still ours
            }
            if (tail != m_Tail.load(std::memory_order_acquire))
                continue;
            if (Block* next = tail->m_Next.load(std::memory_order_acquire)) {
                m_Tail.compare_exchange_strong(tail, next, std::memory_order_acq_rel);
                continue;
            }
            // Had before anything is linked: if allocating fails, the queue is as it was.
            Block* fresh = BlockCache::Instance().Take(tail->m_Base + kBlockSize);
            fresh->At(0).Fill(std::move(item));
            fresh->m_EnqueueIndex.store(1, std::memory_order_relaxed);
            Block* none = nullptr;
            if (tail->m_Next.compare_exchange_strong(none, fresh, std::memory_order_acq_rel)) {
                m_Tail.compare_exchange_strong(tail, fresh, std::memory_order_acq_rel);
                // Hold the new tail, so that the full block can be reused once taken.
                protection.Protect(m_Tail);
                return;
            }
            item = fresh->At(0).TakeBack();
            BlockCache::Instance().Give(fresh);
        }
    }

    // Takes the oldest item; false, with item set to T{}, when the queue is empty.
    bool TryDequeue(T& item)
    {
        T taken;
        if (!TakeOldest(taken)) {
            item = T{};
            return false;
        }
        // Only now: assigning runs the destructor of what item held, which
        // may use queues itself, and this one's block is no longer needed.
        item = std::move(taken);
        return true;
    }

    // Items posted and not yet taken (a momentary value).
    std::int32_t Count() const
    {
        ClientHazardPointers::Guard guard;
        // The head first: the tail read after it is at least as far on.
        const Block* head = guard.Protect(0, m_Head);
        const std::uint64_t taken =
            head->m_Base + std::min(head->m_DequeueIndex.load(std::memory_order_acquire), kBlockSize);
        const Block* tail = guard.Protect(1, m_Tail);
        const std::uint64_t posted =
            tail->m_Base + std::min(tail->m_EnqueueIndex.load(std::memory_order_acquire), kBlockSize);
        if (posted <= taken)
            return 0;
        return std::int32_t(
            std::min<std::uint64_t>(posted - taken, std::uint64_t(std::numeric_limits<std::int32_t>::max())));
    }
    bool IsEmpty() const { return Count() <= 0; }

    // The only taker: the oldest item (or the one skip places after it)
    // when it is published and in the head block, left in the queue; null
    // otherwise.  Valid until the next take (no other thread takes it or
    // retires its block).
    const T* PeekOldest(std::uint32_t skip = 0) requires(Takers == ClientQueueTakers::One)
    {
        Block* head = m_Head.load(std::memory_order_acquire);
        const std::uint32_t index = head->m_DequeueIndex.load(std::memory_order_relaxed) + skip;
        if (index >= kBlockSize || head->At(index).m_State.load(std::memory_order_acquire) != kFull)
            return nullptr;
        return head->At(index).Item();
    }

    // Takes out the items that were in the queue when it began.  Items
    // posted meanwhile, by other threads or by the destructors of the items
    // taken, may stay: a clear that took them too would not return while
    // posts keep coming.
    void Clear()
    {
        T item;
        for (std::int32_t left = Count(); left > 0 && TryDequeue(item); --left) { }
    }

private:
    bool TakeOldest(T& taken)
    {
        // Only takers retire blocks off the front, so a queue's only taker
        // needs no protection of the head block.
        std::optional<Protection> protection;
        if constexpr (Takers == ClientQueueTakers::Any)
            protection.emplace(kTakingSlot);
        ClientSpinWait patience;
        for (;;) {
            Block* head = protection ? protection->Protect(m_Head) : m_Head.load(std::memory_order_acquire);
            std::uint32_t index = head->m_DequeueIndex.load(std::memory_order_acquire);
            if (index >= kBlockSize) {
                Block* next = head->m_Next.load(std::memory_order_acquire);
                if (!next)
                    break;
                // A tail still on this block (its linker has not moved it yet)
                // moves first: no thread may find a retired block from the tail.
                Block* lagging = head;
                m_Tail.compare_exchange_strong(lagging, next, std::memory_order_acq_rel);
                if (m_Head.compare_exchange_strong(head, next, std::memory_order_acq_rel)) {
                    if (protection) {
                        protection->Retire(head);
                    } else {
                        ClientHazardPointers::Guard guard;
                        guard.Retire(head, &RecycleBlock);
                    }
                }
                continue;
            }
            if (head->At(index).m_State.load(std::memory_order_acquire) != kFull) {
                // Nothing published at the oldest position: the queue is empty,
                // or the position's producer is still moving its item in.
                if (!Claimed(head, index))
                    break;
                if (patience.Count() < kPatience) {
                    patience.SpinOnce();
                    continue;
                }
            }
            if constexpr (Takers == ClientQueueTakers::One)
                head->m_DequeueIndex.store(index + 1, std::memory_order_release);
            else
                index = head->m_DequeueIndex.fetch_add(1, std::memory_order_acq_rel);
            if (index < kBlockSize && head->At(index).Take(taken))
                return true;
        }
        return false;
    }

    static constexpr std::uint32_t kBlockSize = 256;
    static constexpr std::uint32_t kLanes = 16;
    static_assert(kBlockSize % kLanes == 0);
    // A lane's slots, and one spare: lanes a power of two of bytes apart
    // would put neighbouring positions in the same few cache sets.
    static constexpr std::uint32_t kLaneStride = kBlockSize / kLanes + 1;
    // Short spins only (no yield): about a microsecond before a consumer
    // takes a position away from a producer that has not published it.
    static constexpr std::int32_t kPatience = 6;

    enum : std::uint32_t { kEmpty, kFull, kTaken };

    struct Slot {
        std::atomic<std::uint32_t> m_State{kEmpty};
        alignas(T) unsigned char m_Storage[sizeof(T)];

        T* Item() { return std::launder(reinterpret_cast<T*>(m_Storage)); }
        void Fill(T&& item)
        {
            ::new (static_cast<void*>(m_Storage)) T(std::move(item));
            m_State.store(kFull, std::memory_order_relaxed);
        }
        T TakeBack()
        {
            T item = std::move(*Item());
            Item()->~T();
            return item;
        }
        // The producer of this position: false, with item left in the
        // caller's hands, when a consumer took the position first.
        bool Publish(T& item)
        {
            ::new (static_cast<void*>(m_Storage)) T(std::move(item));
            std::uint32_t expected = kEmpty;
            if (m_State.compare_exchange_strong(expected, kFull, std::memory_order_acq_rel, std::memory_order_acquire))
                return true;
            item = TakeBack();
            return false;
        }
        // The consumer of this position: the item, or false when it was not
        // yet published (the position is then taken away from its producer).
        bool Take(T& item)
        {
            std::uint32_t state = m_State.load(std::memory_order_acquire);
            if (state == kEmpty &&
                m_State.compare_exchange_strong(state, kTaken, std::memory_order_acq_rel, std::memory_order_acquire))
                return false;
            item = TakeBack();
            m_State.store(kTaken, std::memory_order_relaxed);
            return true;
        }
    };

    struct Block {
        explicit Block(std::uint64_t base)
            : m_Base(base)
        { }
        // Ready to hold the positions from base on; the block is the caller's alone.
        void Reset(std::uint64_t base)
        {
            m_EnqueueIndex.store(0, std::memory_order_relaxed);
            m_DequeueIndex.store(0, std::memory_order_relaxed);
            m_Next.store(nullptr, std::memory_order_relaxed);
            m_Base = base;
            for (Slot& slot : m_Slots)
                slot.m_State.store(kEmpty, std::memory_order_relaxed);
        }
        // Each index on its own cache line: producers and consumers touch different ones.
        alignas(64) std::atomic<std::uint32_t> m_EnqueueIndex{0};
        alignas(64) std::atomic<std::uint32_t> m_DequeueIndex{0};
        alignas(64) std::atomic<Block*> m_Next{nullptr};
        // The slot of the index-th position.  Neighbouring positions, which
        // different producers fill at the same time, lie kLanes slots apart,
        // on different cache lines.
        Slot& At(std::uint32_t index) { return m_Slots[(index % kLanes) * kLaneStride + index / kLanes]; }

        // The position of the first slot, counted over the whole queue.
        std::uint64_t m_Base;
        // From a line's start: a slot's first bytes (its state and the item's
        // first fields) then share one line whatever the item's size.
        alignas(64) Slot m_Slots[kLanes * kLaneStride];
    };

    // Whether the taker should wait a moment for the unpublished position
    // index of head, then take it away, or read the queue as empty there.
    // Any taker waits whenever a producer holds the position.  The only
    // taker waits only when a post after it has been published (positions
    // are handed out in order): while every held position has its post
    // still under way, none of those posts has finished, so the queue is
    // empty for now and the producers are left to finish.  A finished post
    // behind held positions is always found: reading the queue as empty then
    // would say "empty" to a caller that has just posted.
    bool Claimed(Block* head, std::uint32_t index)
    {
        const std::uint32_t posted = head->m_EnqueueIndex.load(std::memory_order_acquire);
        if (index >= posted)
            return false;
        if constexpr (Takers == ClientQueueTakers::One) {
            const std::uint32_t end = std::min(posted, kBlockSize);
            for (std::uint32_t later = index + 1; later < end; ++later) {
                if (head->At(later).m_State.load(std::memory_order_acquire) == kFull)
                    return true;
            }
            // A producer that found this block full links the next one with its item in it.
            return head->m_Next.load(std::memory_order_acquire) != nullptr;
        }
        return true;
    }

    // Spare blocks, shared by the queues of one item type: a retired block
    // comes here once no thread holds it, and new blocks come from here, so
    // that steady use allocates nothing (allocating a block every 256 posts
    // would also make the allocator consolidate its small free chunks each
    // time).  Neither taking nor giving ever waits: while another thread is
    // at the cache, a block is allocated or freed instead.
    class BlockCache {
    public:
        static BlockCache& Instance()
        {
            // Never destroyed: the hazard-pointer domain may hand blocks back while the program ends.
            alignas(BlockCache) static unsigned char s_Storage[sizeof(BlockCache)];
            static BlockCache* s_Cache = ::new (s_Storage) BlockCache();
            return *s_Cache;
        }
        Block* Take(std::uint64_t base)
        {
            Block* block = nullptr;
            if (m_Lock.try_lock()) {
                if (m_Count > 0)
                    block = m_Spares[--m_Count];
                m_Lock.unlock();
            }
            if (!block)
                return new Block(base);
            block->Reset(base);
            return block;
        }
        void Give(Block* block)
        {
            if (m_Lock.try_lock()) {
                if (m_Count < kCapacity) {
                    m_Spares[m_Count++] = block;
                    block = nullptr;
                }
                m_Lock.unlock();
            }
            delete block;
        }

    private:
        // Enough for what a scan of the hazard-pointer domain hands back at once.
        static constexpr int kCapacity = 256;
        std::mutex m_Lock;
        int m_Count = 0;
        Block* m_Spares[kCapacity] = {};
    };
    static void RecycleBlock(void* block) { BlockCache::Instance().Give(static_cast<Block*>(block)); }

    // The held slots of posting and taking: one thread's posts keep using the
    // tail block and its takes the head block, even when it does both (the
    // owner of one queue posting to another).
    static constexpr int kPostingSlot = 0;
    static constexpr int kTakingSlot = 1;

    // How one operation keeps its block from being freed: the thread's held
    // slot, or a guard of its own in code that runs while the thread ends.
    class Protection {
    public:
        explicit Protection(int heldSlot)
            : m_Held(ClientHazardPointers::HeldSlot(heldSlot))
        {
            if (!m_Held)
                m_Guard.emplace();
        }
        Block* Protect(const std::atomic<Block*>& link)
        {
            return m_Held ? ClientHazardPointers::ProtectHeld(*m_Held, link) : m_Guard->Protect(0, link);
        }
        void Retire(Block* block)
        {
            if (m_Held)
                ClientHazardPointers::RetireHeld(block, &RecycleBlock);
            else
                m_Guard->Retire(block, &RecycleBlock);
        }

    private:
        std::atomic<const void*>* m_Held;
        std::optional<ClientHazardPointers::Guard> m_Guard;
    };

    // Head and tail on their own cache lines: producers and consumers touch different ends.
    alignas(64) std::atomic<Block*> m_Head{nullptr};
    alignas(64) std::atomic<Block*> m_Tail{nullptr};
};
