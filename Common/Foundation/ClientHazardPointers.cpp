#include "Common/Foundation/ClientHazardPointers.h"

#include <algorithm>
#include <new>

namespace {
using Record = ClientHazardPointers::Record;

class Domain {
public:
    static bool TryClaim(Record* r)
    {
        bool expected = false;
        return !r->m_Active.load(std::memory_order_relaxed) &&
               r->m_Active.compare_exchange_strong(expected, true, std::memory_order_acquire);
    }

    Record* Claim()
    {
        for (Record* r = m_Head.load(std::memory_order_acquire); r; r = r->m_Next) {
            if (TryClaim(r))
                return r;
        }
        // Records live as long as the program: a slot may be read by a scan
        // at any time, and the retired nodes of a record outlive its thread.
        auto* fresh = new Record;
        fresh->m_Active.store(true, std::memory_order_relaxed);
        Record* head = m_Head.load(std::memory_order_relaxed);
        do {
            fresh->m_Next = head;
        } while (!m_Head.compare_exchange_weak(head, fresh, std::memory_order_release, std::memory_order_relaxed));
        m_RecordCount.fetch_add(1, std::memory_order_relaxed);
        return fresh;
    }

    void Release(Record* record)
    {
        for (auto& slot : record->m_Slots)
            slot.store(nullptr, std::memory_order_release);
        record->m_Active.store(false, std::memory_order_release);
    }

    void Retire(Record* record, void* node, ClientHazardPointers::Deleter deleter)
    {
        record->m_Retired.emplace_back(node, deleter);
        m_Pending.fetch_add(1, std::memory_order_relaxed);
        // Scanning costs a pass over every slot, so wait until it frees at
        // least as many nodes as there are slots.
        const std::size_t threshold = std::max<std::size_t>(
            64, 2 * ClientHazardPointers::kSlotCount * std::size_t(m_RecordCount.load(std::memory_order_relaxed)));
        if (record->m_Retired.size() >= threshold)
            Scan(record);
    }

    void Scan(Record* record)
    {
        // A deleter may run code that retires into this record again (a value
        // whose destructor empties another structure): those nodes wait in
        // m_Retired for the next scan, while this one works on m_Scanned.
        if (record->m_Retired.empty() || record->m_Scanning)
            return;
        record->m_Scanning = true;
        struct Done {
            Record* record;
            ~Done() { record->m_Scanning = false; }
        } done{record};
        std::vector<const void*>& hazards = record->m_Hazards;
        hazards.clear();
        for (Record* r = m_Head.load(std::memory_order_acquire); r; r = r->m_Next) {
            for (auto& slot : r->m_Slots) {
                if (const void* p = slot.load(std::memory_order_seq_cst))
                    hazards.push_back(p);
            }
        }
        std::sort(hazards.begin(), hazards.end());
        std::vector<std::pair<void*, ClientHazardPointers::Deleter>>& retired = record->m_Scanned;
        retired.swap(record->m_Retired);
        std::size_t freed = 0;
        for (auto& entry : retired) {
            if (std::binary_search(hazards.begin(), hazards.end(), static_cast<const void*>(entry.first))) {
                record->m_Retired.push_back(entry);
            } else {
                entry.second(entry.first);
                ++freed;
            }
        }
        retired.clear();
        m_Pending.fetch_sub(freed, std::memory_order_relaxed);
    }

    // Nodes that a thread still could not free when it ended (another
    // thread protected them then) wait in its released record; scan those.
    void ReclaimReleased()
    {
        for (Record* r = m_Head.load(std::memory_order_acquire); r; r = r->m_Next) {
            if (!TryClaim(r))
                continue;
            Scan(r);
            Release(r);
        }
    }

    std::size_t PendingCount() const { return m_Pending.load(std::memory_order_relaxed); }

private:
    std::atomic<Record*> m_Head{nullptr};
    std::atomic<int> m_RecordCount{0};
    std::atomic<std::size_t> m_Pending{0};
};

Domain& TheDomain()
{
    // Never destroyed: structures in static storage may still retire nodes
    // while the program shuts down, after a destructor of the domain would have run.
    alignas(Domain) static unsigned char s_Storage[sizeof(Domain)];
    static Domain* s_Domain = ::new (s_Storage) Domain();
    return *s_Domain;
}

}

// Each thread keeps one record for its outermost operation (and its held
// slots); the record goes back to the domain, with its pending nodes, when
// the thread ends.
struct ClientHazardPointers::ThreadCache {
    Record* m_Record = nullptr;
    bool m_InUse = false;
    ~ThreadCache();
};

namespace {
thread_local ClientHazardPointers::ThreadCache t_Cache;
// Trivially destructible, so still readable by operations that run in other
// thread-local destructors after t_Cache is gone.
thread_local bool t_CacheGone = false;
}

ClientHazardPointers::ThreadCache::~ThreadCache()
{
    t_CacheGone = true;
    t_HeldSlots = nullptr;
    if (!m_Record)
        return;
    TheDomain().Scan(m_Record);
    TheDomain().Release(m_Record);
}

ClientHazardPointers::Guard::Guard()
{
    if (!t_CacheGone && !t_Cache.m_InUse) {
        if (!t_Cache.m_Record)
            t_Cache.m_Record = TheDomain().Claim();
        t_Cache.m_InUse = true;
        m_Record = t_Cache.m_Record;
        m_Cached = true;
        return;
    }
    m_Record = TheDomain().Claim();
    m_Cached = false;
}

ClientHazardPointers::Guard::~Guard()
{
    if (m_Cached) {
        // Not the held slots: they outlive every operation.
        for (int slot = 0; slot < kGuardSlotCount; ++slot)
            m_Record->m_Slots[slot].store(nullptr, std::memory_order_release);
        t_Cache.m_InUse = false;
    } else {
        TheDomain().Release(m_Record);
    }
}

void ClientHazardPointers::Guard::Retire(void* node, Deleter deleter) { TheDomain().Retire(m_Record, node, deleter); }

std::atomic<const void*>* ClientHazardPointers::ClaimHeldSlots()
{
    if (t_CacheGone)
        return nullptr;
    if (!t_Cache.m_Record)
        t_Cache.m_Record = TheDomain().Claim();
    t_HeldSlots = &t_Cache.m_Record->m_Slots[kGuardSlotCount];
    return t_HeldSlots;
}

void ClientHazardPointers::RetireHeld(void* node, Deleter deleter)
{
    TheDomain().Retire(t_Cache.m_Record, node, deleter);
}

void ClientHazardPointers::Reclaim()
{
    if (t_HeldSlots) {
        for (int slot = 0; slot < kHeldSlotCount; ++slot)
            t_HeldSlots[slot].store(nullptr, std::memory_order_release);
    }
    // Also while an operation of this thread holds the record: its slots
    // are read like everyone's, and Scan works on a copy of the list.
    if (!t_CacheGone && t_Cache.m_Record)
        TheDomain().Scan(t_Cache.m_Record);
    TheDomain().ReclaimReleased();
}

std::size_t ClientHazardPointers::PendingCount() { return TheDomain().PendingCount(); }
