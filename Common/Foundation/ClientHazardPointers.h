#pragma once
// Safe memory reclamation for the lock-free queue and map of this folder.
//
// A thread that follows a shared link to a node publishes the node in one of
// its hazard slots and checks that the link still holds it; from then on the
// node is not freed until the slot is cleared.  A node taken out of a
// structure is retired instead of deleted, and is freed once no slot of any
// thread holds it.  This is the hazard-pointer scheme: memory stays bounded
// and no thread ever waits for another.
//
// Every publication and the check after it are sequentially consistent
// operations, so that a retiring thread's scan of the slots, which follows its
// unlinking compare-and-swap, either sees the slot or the reader sees the link
// changed.  No stand-alone fences are used (ThreadSanitizer does not model them).

#include <atomic>
#include <cstddef>
#include <utility>
#include <vector>

class ClientHazardPointers {
public:
    static constexpr int kSlotCount = 3;
    using Deleter = void (*)(void*);

    struct Record {
        std::atomic<const void*> m_Slots[kSlotCount] = {};
        std::atomic<bool> m_Active{false};
        Record* m_Next = nullptr;                          // set before the record is published, then fixed
        std::vector<std::pair<void*, Deleter>> m_Retired;  // touched only by the record's holder
    };

    // The hazard slots of one operation.  Operations nest (an operation that
    // runs another on the same thread gets a record of its own); a guard is
    // used on the thread that made it only.
    class Guard {
    public:
        Guard();
        ~Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

        void Set(int slot, const void* node) { m_Record->m_Slots[slot].store(node, std::memory_order_seq_cst); }
        void Reset(int slot) { m_Record->m_Slots[slot].store(nullptr, std::memory_order_release); }

        // Reads a link and publishes its target until the link is seen to
        // still hold it; the result is safe to dereference until the slot changes.
        template <class T>
        T* Protect(int slot, const std::atomic<T*>& link)
        {
            T* node = link.load(std::memory_order_seq_cst);
            for (;;) {
                Set(slot, node);
                T* again = link.load(std::memory_order_seq_cst);
                if (again == node)
                    return node;
                node = again;
            }
        }

        // Hands over a node that is no longer reachable from its structure.
        void Retire(void* node, Deleter deleter);

    private:
        Record* m_Record;
        bool m_Cached;
    };

    // Frees what can be freed now of the nodes retired by the calling thread
    // and of those left behind by threads that have ended.
    static void Reclaim();
    // Nodes retired and not yet freed, over all records (a momentary value, for tests).
    static std::size_t PendingCount();
};
