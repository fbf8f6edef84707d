#pragma once
// A lock-free hash map: a split-ordered list after Shalev and Shavit.
//
// Every entry and every bucket's dummy node lie in one linked list sorted by
// split-order key (the hash with its bits reversed), so that doubling the
// number of buckets never moves a node: a new bucket splits off lazily, when
// it is first used, by inserting its dummy node where it belongs.  Entries
// are removed by first replacing their link with a marker node (so that no
// thread can link behind them any more) and then unlinking them; any search
// that meets a marked node helps unlink it.
//
// Made safe for C++: nodes unlinked from the list are retired to the
// hazard-pointer domain and freed only once no thread still reads them;
// bucket arrays replaced by a larger one are kept until the map goes, since
// readers look slots up without a lock; and an entry's value, which an update
// replaces while other threads read it, is read and written under the entry's
// own spin lock.  Values are therefore handed out as copies.
//
// Enumeration yields the live entries in split order as they are met;
// entries added or removed meanwhile may or may not be seen, and none is
// yielded twice.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/ClientHazardPointers.h"
#include "Common/Foundation/ClientInterlocked.h"
#include "Common/Foundation/ClientSimpleRwLock.h"

namespace detail {
// The class-wide tables of the split order: the byte with its bits reversed,
// and the position of the highest set bit of a byte (255 for 0).
extern const std::array<std::uint8_t, 256> kSplitOrderReverseTable;
extern const std::array<std::uint8_t, 256> kSplitOrderLogTable;

std::uint32_t ReverseBits32(std::uint32_t value);
// value with its highest set bit cleared; 0 stays 0.
std::uint32_t ClearHighestBit(std::uint32_t value);

template <class T>
struct IsSharedPtr : std::false_type { };
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type { };

template <class K>
bool IsNullKey(const K& key)
{
    if constexpr (std::is_pointer_v<K> || IsSharedPtr<K>::value)
        return key == nullptr;
    else
        return false;
}
}

template <class TKey, class TValue, class THash = std::hash<TKey>, class TEqual = std::equal_to<TKey>>
class ClientConcurrentDictionary {
    struct Node;
    struct EntryNode;
    // Where an enumeration stands: the split-order key of the last entry
    // yielded, and the keys yielded under that split-order key (more than one
    // only when 32-bit hashes collide).
    struct Position {
        bool m_Started = false;
        std::uint64_t m_SplitKey = 0;
        std::vector<TKey> m_KeysAtSplitKey;
    };

public:
    using value_type = std::pair<TKey, TValue>;
    static constexpr std::uint32_t kInitialBucketSlots = 512;
    static constexpr std::int32_t kInitialSize = 2;
    static constexpr std::int32_t kLoadFactor = 5;

    ClientConcurrentDictionary()
    {
        m_Head = new Node(0, false);
        m_Tail = new Node(~std::uint64_t(0), false);
        m_Head->Next.store(m_Tail, std::memory_order_relaxed);
        auto buckets = std::make_unique<BucketArray>(kInitialBucketSlots);
        buckets->Slots[0].store(m_Head, std::memory_order_relaxed);
        m_Buckets.store(buckets.get(), std::memory_order_release);
        m_AllBucketArrays.push_back(std::move(buckets));
    }
    // No other thread may use the map any more.
    ~ClientConcurrentDictionary()
    {
        Node* node = m_Head;
        while (node) {
            Node* next = node->Next.load(std::memory_order_relaxed);
            if (next && next->Marked)
                next = next->Next.load(std::memory_order_relaxed);  // goes with node
            DestroyNode(node);
            node = next;
        }
    }
    ClientConcurrentDictionary(const ClientConcurrentDictionary&) = delete;
    ClientConcurrentDictionary& operator=(const ClientConcurrentDictionary&) = delete;

    // Adds key with addValue; when the key is present, its value becomes updateValue.
    void AddOrUpdate(const TKey& key, const TValue& addValue, const TValue& updateValue)
    {
        Insert(key, addValue, &updateValue);
    }
    bool TryAdd(const TKey& key, const TValue& value) { return Insert(key, value, nullptr); }

    // False, with value set to the empty value, when the key is absent.
    bool TryGetValue(const TKey& key, TValue& value) const
    {
        std::optional<TValue> found = Find(key);
        if (!found) {
            value = TValue{};
            return false;
        }
        value = std::move(*found);
        return true;
    }
    bool ContainsKey(const TKey& key) const { return Find(key).has_value(); }

    // The value under key; KeyNotFoundException when there is none.
    TValue operator[](const TKey& key) const
    {
        std::optional<TValue> found = Find(key);
        if (!found)
            throw KeyNotFoundException("The given key was not present in the dictionary.");
        return std::move(*found);
    }
    // The indexer's setter: adds or replaces.
    void Set(const TKey& key, const TValue& value) { Insert(key, value, &value); }

    bool TryRemove(const TKey& key, TValue& value) { return Remove(key, &value); }
    bool TryRemove(const TKey& key) { return Remove(key, nullptr); }

    // Removes every entry met on one pass; entries added meanwhile may stay.
    void Clear()
    {
        for (const TKey& key : Keys())
            Remove(key, nullptr);
    }

    // A momentary value.
    std::int32_t Count() const { return m_Count.load(std::memory_order_acquire); }
    bool IsEmpty() const { return Count() <= 0; }

    std::vector<TKey> Keys() const
    {
        std::vector<TKey> keys;
        for (const auto& entry : *this)
            keys.push_back(entry.first);
        return keys;
    }
    std::vector<TValue> Values() const
    {
        std::vector<TValue> values;
        for (const auto& entry : *this)
            values.push_back(entry.second);
        return values;
    }

    // An input iterator over copies of the entries.  Each step is one search
    // of the list from the last entry's bucket, so an iterator holds no
    // hazard slot between steps and may be kept as long as wanted (on one thread).
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::pair<TKey, TValue>;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        Iterator() = default;
        reference operator*() const { return *m_Current; }
        pointer operator->() const { return &*m_Current; }
        Iterator& operator++()
        {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        // Equal when both are at the end, or at the same entry of the same map.
        friend bool operator==(const Iterator& a, const Iterator& b)
        {
            if (!a.m_Current || !b.m_Current)
                return !a.m_Current && !b.m_Current;
            return a.m_Map == b.m_Map && TEqual{}(a.m_Current->first, b.m_Current->first);
        }

    private:
        friend class ClientConcurrentDictionary;
        explicit Iterator(const ClientConcurrentDictionary* map)
            : m_Map(map)
        {
            Advance();
        }
        void Advance()
        {
            if (!m_Map || !m_Map->NextEntry(m_Position, m_Current))
                m_Current.reset();
        }

        const ClientConcurrentDictionary* m_Map = nullptr;
        Position m_Position;
        std::optional<value_type> m_Current;
    };
    Iterator begin() const { return Iterator(this); }
    Iterator end() const { return Iterator(); }

private:
    struct Node {
        Node(std::uint64_t key, bool marked)
            : Key(key)
            , Marked(marked)
        { }
        const std::uint64_t Key;
        const bool Marked;
        std::atomic<Node*> Next{nullptr};
    };
    struct EntryNode : Node {
        EntryNode(std::uint64_t key, const TKey& subKey, const TValue& value)
            : Node(key, false)
            , Data(subKey, value)
        { }
        std::pair<const TKey, TValue> Data;  // Data.first is the entry's key (its sub-key)
        mutable ClientSimpleRwLock ValueLock;
        TValue ReadValue() const
        {
            ClientReadLockScope lock(ValueLock);
            return Data.second;
        }
        void WriteValue(const TValue& value)
        {
            ClientWriteLockScope lock(ValueLock);
            Data.second = value;
        }
    };
    struct BucketArray {
        explicit BucketArray(std::uint32_t size)
            : Slots(std::make_unique<std::atomic<Node*>[]>(size))
            , Size(size)
        { }
        std::unique_ptr<std::atomic<Node*>[]> Slots;
        const std::uint32_t Size;
    };

    static bool IsDummy(const Node* node) { return (node->Key & 1) == 0; }
    static const EntryNode* AsEntry(const Node* node) { return static_cast<const EntryNode*>(node); }
    static EntryNode* AsEntry(Node* node) { return static_cast<EntryNode*>(node); }
    // An entry takes its marker along: the marker is reached only through
    // the entry, so it lives exactly as long.
    static void DeleteEntry(void* node)
    {
        auto* entry = static_cast<EntryNode*>(node);
        Node* next = entry->Next.load(std::memory_order_relaxed);
        if (next && next->Marked)
            delete next;
        delete entry;
    }
    void DestroyNode(Node* node) const
    {
        if (node != m_Tail && !IsDummy(node))
            DeleteEntry(node);
        else
            delete node;
    }

    static std::uint32_t HashOf(const TKey& key)
    {
        const std::size_t hash = THash{}(key);
        if constexpr (sizeof(std::size_t) > 4)
            return static_cast<std::uint32_t>(hash ^ (hash >> 32));
        else
            return static_cast<std::uint32_t>(hash);
    }
    static std::uint64_t RegularKey(std::uint32_t hash)
    {
        return (std::uint64_t(detail::ReverseBits32(hash)) << 1) | 1;
    }
    static std::uint64_t DummyKey(std::uint32_t bucket) { return std::uint64_t(detail::ReverseBits32(bucket)) << 1; }
    static std::uint32_t HashOfRegularKey(std::uint64_t key)
    {
        return detail::ReverseBits32(static_cast<std::uint32_t>(key >> 1));
    }

    static void CheckKey(const TKey& key)
    {
        if (detail::IsNullKey(key))
            throw ArgumentException("key is null.");
    }

    std::uint32_t BucketOf(std::uint32_t hash) const
    {
        return hash % static_cast<std::uint32_t>(m_Size.load(std::memory_order_acquire));
    }

    Node* LoadBucket(std::uint32_t index) const
    {
        const BucketArray* buckets = m_Buckets.load(std::memory_order_acquire);
        if (index >= buckets->Size)
            return nullptr;
        return buckets->Slots[index].load(std::memory_order_acquire);
    }

    // The dummy node of a bucket, setting the bucket up (and its parent
    // first) when it is used for the first time.
    Node* GetBucket(ClientHazardPointers::Guard& guard, std::uint32_t index) const
    {
        if (Node* dummy = LoadBucket(index))
            return dummy;
        Node* parent = GetBucket(guard, detail::ClearHighestBit(index));
        const std::uint64_t key = DummyKey(index);
        auto fresh = std::make_unique<Node>(key, false);
        Node* dummy = nullptr;
        for (;;) {
            auto [pred, cur, freeSlot] = Search(guard, parent, [key](const Node* n) { return n->Key >= key; });
            if (cur->Key == key) {
                dummy = cur;  // another thread set the bucket up first
                break;
            }
            fresh->Next.store(cur, std::memory_order_relaxed);
            if (ClientInterlocked::TrySwap(pred->Next, fresh.get(), cur)) {
                dummy = fresh.release();
                break;
            }
        }
        return StoreBucket(index, dummy);
    }

    Node* StoreBucket(std::uint32_t index, Node* dummy) const
    {
        m_Slim.EnterReadLock();
        BucketArray* buckets = m_Buckets.load(std::memory_order_acquire);
        if (index >= buckets->Size) {
            m_Slim.ExitReadLock();
            m_Slim.EnterWriteLock();
            buckets = m_Buckets.load(std::memory_order_acquire);
            while (index >= buckets->Size) {
                auto larger = std::make_unique<BucketArray>(buckets->Size * 2);
                for (std::uint32_t i = 0; i < buckets->Size; ++i)
                    larger->Slots[i].store(buckets->Slots[i].load(std::memory_order_relaxed),
                                           std::memory_order_relaxed);
                buckets = larger.get();
                m_AllBucketArrays.push_back(std::move(larger));
                m_Buckets.store(buckets, std::memory_order_release);
            }
            m_Slim.ExitWriteLock();
            m_Slim.EnterReadLock();
            buckets = m_Buckets.load(std::memory_order_acquire);
        }
        Node* expected = nullptr;
        if (!buckets->Slots[index].compare_exchange_strong(expected, dummy, std::memory_order_acq_rel))
            dummy = expected;
        m_Slim.ExitReadLock();
        return dummy;
    }

    struct SearchResult {
        Node* Pred;
        Node* Cur;
        int FreeSlot;  // the guard's slot that protects neither
    };

    // Walks from start (a dummy node) to the first node for which stop holds,
    // the tail at the latest, unlinking marked nodes on the way.  On return
    // the guard protects the predecessor and the node where the walk stopped.
    template <class Stop>
    SearchResult Search(ClientHazardPointers::Guard& guard, Node* start, Stop&& stop) const
    {
    retry:
        int predSlot = 0;
        int curSlot = 1;
        int nextSlot = 2;
        Node* pred = start;  // dummies are never removed
        guard.Reset(predSlot);
        Node* cur = pred->Next.load(std::memory_order_acquire);
        for (;;) {
            guard.Set(curSlot, cur);
            // pred still links to cur: pred is not removed, so cur is in the list.
            if (pred->Next.load(std::memory_order_seq_cst) != cur)
                goto retry;
            if (cur == m_Tail)
                return {pred, cur, nextSlot};
            // Safe to read once cur is seen to still link to it: an unmarked
            // cur is in the list and so is its successor; a marker lives as
            // long as the node it marks, which the guard holds.
            Node* next = guard.Protect(nextSlot, cur->Next);
            if (next->Marked) {
                Node* successor = next->Next.load(std::memory_order_acquire);
                // Succeeds only while cur is still linked, and then its
                // successor is too; nothing is read through it before that.
                if (!ClientInterlocked::TrySwap(pred->Next, successor, cur))
                    goto retry;
                guard.Retire(cur, &DeleteEntry);
                cur = successor;
                continue;
            }
            if (stop(static_cast<const Node*>(cur)))
                return {pred, cur, nextSlot};
            pred = cur;
            cur = next;
            const int freed = predSlot;
            predSlot = curSlot;
            curSlot = nextSlot;
            nextSlot = freed;
        }
    }

    static auto StopAtEntry(std::uint64_t splitKey, const TKey& key)
    {
        return [splitKey, &key](const Node* n) {
            return n->Key > splitKey || (n->Key == splitKey && TEqual{}(AsEntry(n)->Data.first, key));
        };
    }
    bool IsEntry(const Node* node, std::uint64_t splitKey, const TKey& key) const
    {
        return node != m_Tail && node->Key == splitKey && TEqual{}(AsEntry(node)->Data.first, key);
    }

    std::optional<TValue> Find(const TKey& key) const
    {
        CheckKey(key);
        const std::uint32_t hash = HashOf(key);
        const std::uint64_t splitKey = RegularKey(hash);
        ClientHazardPointers::Guard guard;
        Node* bucket = GetBucket(guard, BucketOf(hash));
        auto [pred, cur, freeSlot] = Search(guard, bucket, StopAtEntry(splitKey, key));
        if (!IsEntry(cur, splitKey, key))
            return std::nullopt;
        return AsEntry(cur)->ReadValue();
    }

    bool Insert(const TKey& key, const TValue& value, const TValue* updateValue)
    {
        CheckKey(key);
        const std::uint32_t hash = HashOf(key);
        const std::uint64_t splitKey = RegularKey(hash);
        std::unique_ptr<EntryNode> fresh;
        {
            ClientHazardPointers::Guard guard;
            Node* bucket = GetBucket(guard, BucketOf(hash));
            for (;;) {
                auto [pred, cur, freeSlot] = Search(guard, bucket, StopAtEntry(splitKey, key));
                if (IsEntry(cur, splitKey, key)) {
                    if (updateValue)
                        AsEntry(cur)->WriteValue(*updateValue);
                    return false;
                }
                if (!fresh)
                    fresh = std::make_unique<EntryNode>(splitKey, key, value);
                fresh->Next.store(cur, std::memory_order_relaxed);
                if (ClientInterlocked::TrySwap(pred->Next, static_cast<Node*>(fresh.get()), cur)) {
                    static_cast<void>(fresh.release());  // the list owns the node now
                    break;
                }
            }
        }
        const std::int32_t count = ClientInterlocked::Increment(m_Count);
        const std::int32_t size = m_Size.load(std::memory_order_acquire);
        if (count / size > kLoadFactor && (size & (1 << 30)) == 0)
            ClientInterlocked::CompareExchange(m_Size, size * 2, size);
        return true;
    }

    bool Remove(const TKey& key, TValue* removedValue)
    {
        CheckKey(key);
        const std::uint32_t hash = HashOf(key);
        const std::uint64_t splitKey = RegularKey(hash);
        ClientHazardPointers::Guard guard;
        Node* bucket = GetBucket(guard, BucketOf(hash));
        std::unique_ptr<Node> marker;
        for (;;) {
            auto [pred, cur, freeSlot] = Search(guard, bucket, StopAtEntry(splitKey, key));
            if (!IsEntry(cur, splitKey, key))
                return false;
            Node* next = guard.Protect(freeSlot, cur->Next);
            if (next->Marked)
                continue;  // another thread removes it; the next search unlinks it
            if (!marker)
                marker = std::make_unique<Node>(0, true);
            marker->Next.store(next, std::memory_order_relaxed);
            if (!ClientInterlocked::TrySwap(cur->Next, marker.get(), next))
                continue;
            marker.release();  // now owned by cur
            if (removedValue)
                *removedValue = AsEntry(cur)->ReadValue();
            // A failed unlink is left to the next search that passes.
            if (ClientInterlocked::TrySwap(pred->Next, next, cur))
                guard.Retire(cur, &DeleteEntry);
            ClientInterlocked::Decrement(m_Count);
            return true;
        }
    }

    // The first live entry after position, in split order.
    bool NextEntry(Position& position, std::optional<value_type>& entry) const
    {
        ClientHazardPointers::Guard guard;
        Node* start = m_Head;
        if (position.m_Started)
            start = GetBucket(guard, BucketOf(HashOfRegularKey(position.m_SplitKey)));
        auto stop = [&position](const Node* n) {
            if (IsDummy(n))
                return false;
            if (!position.m_Started || n->Key > position.m_SplitKey)
                return true;
            if (n->Key < position.m_SplitKey)
                return false;
            for (const TKey& seen : position.m_KeysAtSplitKey) {
                if (TEqual{}(seen, AsEntry(n)->Data.first))
                    return false;
            }
            return true;
        };
        auto [pred, cur, freeSlot] = Search(guard, start, stop);
        if (cur == m_Tail)
            return false;
        const EntryNode* found = AsEntry(cur);
        entry.emplace(found->Data.first, found->ReadValue());
        if (!position.m_Started || found->Key != position.m_SplitKey) {
            position.m_Started = true;
            position.m_SplitKey = found->Key;
            position.m_KeysAtSplitKey.clear();
        }
        position.m_KeysAtSplitKey.push_back(found->Data.first);
        return true;
    }

    Node* m_Head = nullptr;  // split-order key 0; also the dummy node of bucket 0
    Node* m_Tail = nullptr;  // the largest split-order key
    mutable std::atomic<BucketArray*> m_Buckets{nullptr};
    // Every bucket array made, the current one last: a reader may still look
    // at an older one, which is why none is freed before the map.
    mutable std::vector<std::unique_ptr<BucketArray>> m_AllBucketArrays;
    mutable ClientSimpleRwLock m_Slim;
    std::atomic<std::int32_t> m_Count{0};
    std::atomic<std::int32_t> m_Size{kInitialSize};
};
