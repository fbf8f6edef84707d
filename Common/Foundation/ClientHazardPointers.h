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
    // Slots for guards, then the held slots (see ProtectHeld).
    static constexpr int kGuardSlotCount = 3;
    static constexpr int kHeldSlotCount = 2;
    static constexpr int kSlotCount = kGuardSlotCount + kHeldSlotCount;
    using Deleter = void (*)(void*);

    struct Record {
        std::atomic<const void*> m_Slots[kSlotCount] = {};
        std::atomic<bool> m_Active{false};
        Record* m_Next = nullptr;  // set before the record is published, then fixed
        // Touched only by the record's holder: the nodes retired, and what a
        // scan works with (kept, so that a scan allocates nothing once they
        // have grown; a nested scan, from a deleter, is left to the next one).
        std::vector<std::pair<void*, Deleter>> m_Retired;
        std::vector<std::pair<void*, Deleter>> m_Scanned;
        std::vector<const void*> m_Hazards;
        bool m_Scanning = false;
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

    // Held slots: slots of the calling thread that no guard clears, for
    // structures whose operations keep using one node (a queue's current
    // block).  A node stays protected there until the thread protects
    // another one in the same slot, or ends, so protecting the node already
    // held costs no store.  Code that runs inside such an operation must not
    // use the same held slot.  Null while the thread ends (its record is
    // gone); use a Guard then.
    static std::atomic<const void*>* HeldSlot(int index)
    {
        if (std::atomic<const void*>* slots = t_HeldSlots)
            return slots + index;
        std::atomic<const void*>* slots = ClaimHeldSlots();
        return slots ? slots + index : nullptr;
    }
    // Reads a link and keeps its target in a held slot; the result is safe
    // to dereference until that slot changes.
    template <class T>
    static T* ProtectHeld(std::atomic<const void*>& slot, const std::atomic<T*>& link)
    {
        T* node = link.load(std::memory_order_seq_cst);
        // Held since a check that the link held it: it was not freed since.
        if (slot.load(std::memory_order_relaxed) == node)
            return node;
        for (;;) {
            slot.store(node, std::memory_order_seq_cst);
            T* again = link.load(std::memory_order_seq_cst);
            if (again == node)
                return node;
            node = again;
        }
    }
    // Retire for a thread that has held slots (HeldSlot gave one).
    static void RetireHeld(void* node, Deleter deleter);

    // Frees what can be freed now of the nodes retired by the calling thread
    // and of those left behind by threads that have ended.  The calling
    // thread's held slots are cleared first; it must not be inside an
    // operation that uses them.
    static void Reclaim();
    // Nodes retired and not yet freed, over all records (a momentary value, for tests).
    static std::size_t PendingCount();

    // The per-thread state, defined beside the domain.
    struct ThreadCache;

private:
    static std::atomic<const void*>* ClaimHeldSlots();
    // The held slots of the calling thread's own record, once it has one.
    static inline thread_local std::atomic<const void*>* t_HeldSlots = nullptr;
};
