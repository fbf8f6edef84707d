#pragma once
// The logic's own hash map: a chained hash table whose entries live in an
// array of slots (each slot its chain link, key and value), with a bucket
// table of chain heads.
//
// Entries are enumerated in slot order, so they come in insertion order until
// something is removed; freed slots are reused last-freed first, and the
// entries added then take the freed positions.  Several modules rely on that
// order, which is why this is not a std::unordered_map.
//
// Any modification (including replacing a value) makes a running enumeration
// fail on its next step; collect the keys first and remove afterwards.
// References to keys and values stay valid only until the next modification.
// Not safe for concurrent use.
//
// Keys are hashed and compared by a comparer with GetHashCode and Equals,
// MyKeyComparer<K> by default.  Own key types either get std::hash and ==, or
// a specialisation of MyKeyComparer.  Pointer keys mean object identity, and
// a null pointer key is refused with ArgumentException.  std::string keys can
// be looked up with std::string_view or text literals without a copy.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// One slot's chain link: the key's hash with HASH_FLAG set while the slot is
// in use (0 once freed), and the next slot of its bucket's chain (or of the
// chain of freed slots), NO_SLOT at the end.
struct MyLink {
    std::int32_t HashCode = 0;
    std::int32_t Next = 0;
};

// Key types that can be null; a null key is refused.  Specialise for other
// nullable handles.
template <class K>
struct IsNullableKey : std::false_type { };
template <class T>
struct IsNullableKey<T*> : std::true_type { };
template <class T>
struct IsNullableKey<std::shared_ptr<T>> : std::true_type { };
template <class T, class D>
struct IsNullableKey<std::unique_ptr<T, D>> : std::true_type { };

namespace detail {
// std::hash of integers is the identity; mix the bits so that keys packed
// from two halves (row << 32 | column) or strided ids spread over the buckets.
// Enumeration follows slot order, so the hash never changes what callers see.
inline std::int32_t FoldHash(std::size_t hash)
{
    std::uint64_t h = static_cast<std::uint64_t>(hash);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(h >> 32));
}
}

// The default hash code and equality of a key type.
template <class K>
struct MyKeyComparer {
    std::int32_t GetHashCode(const K& key) const { return detail::FoldHash(std::hash<K>{}(key)); }
    bool Equals(const K& x, const K& y) const { return x == y; }
};

// Text keys: transparent, so a std::string_view or a literal finds a key
// without making a std::string.
template <>
struct MyKeyComparer<std::string> {
    using is_transparent = void;
    std::int32_t GetHashCode(std::string_view key) const
    {
        return detail::FoldHash(std::hash<std::string_view>{}(key));
    }
    bool Equals(std::string_view x, std::string_view y) const { return x == y; }
};

// What does not depend on the key and value types.
class MyDictionaryBase {
public:
    static constexpr std::int32_t INITIAL_SIZE = 10;
    // A 32-bit float: thresholds are computed in single precision.
    static constexpr float DEFAULT_LOAD_FACTOR = 0.9f;
    static constexpr std::int32_t NO_SLOT = -1;
    static constexpr std::int32_t HASH_FLAG = std::numeric_limits<std::int32_t>::min();
    static constexpr std::array<std::int32_t, 34> primeTbl = {
        11,     19,     37,     73,      109,     163,     251,     367,     557,     823,     1237,   1861,
        2777,   4177,   6247,   9371,    14057,   21089,   31627,   47431,   71143,   106721,  160073, 240101,
        360163, 540217, 810343, 1215497, 1823231, 2734867, 4102283, 6153409, 9230113, 13845163};

    // The first entry of primeTbl that is at least x; beyond the table the
    // first prime at least x.  Fails when no table size that large exists.
    static std::int32_t ToPrime(std::int64_t x);
    static std::int32_t ThresholdOf(std::int32_t size)
    {
        return static_cast<std::int32_t>(static_cast<float>(size) * DEFAULT_LOAD_FACTOR);
    }

    // The multiplier that turns a remainder by size into two multiplications
    // (exact for every 32-bit dividend and divisor).
    static std::uint64_t ModMultiplierOf(std::int32_t size)
    {
        return std::numeric_limits<std::uint64_t>::max() / static_cast<std::uint32_t>(size) + 1;
    }
    // (hash with the sign bit cleared) % size.
    static std::int32_t BucketIndex(std::int32_t hash, std::int32_t size, std::uint64_t modMultiplier)
    {
        const std::uint32_t dividend = static_cast<std::uint32_t>(hash) & 0x7fffffffu;
        const std::uint64_t low = modMultiplier * dividend;
        return static_cast<std::int32_t>((static_cast<unsigned __int128>(low) * static_cast<std::uint32_t>(size)) >>
                                         64);
    }

    // The largest capacity a constructor takes (its slots still fit an int).
    static constexpr int kMaxCapacity = 1'000'000'000;

    // The failures, shared with the containers built on this one.
    [[noreturn]] static void ThrowBadCapacity(int capacity);
    [[noreturn]] static void ThrowDuplicateKey();
    [[noreturn]] static void ThrowKeyNotFound();
    [[noreturn]] static void ThrowNullKey();
    [[noreturn]] static void ThrowOutOfSync();
};

template <class K, class V, class Comparer = MyKeyComparer<K>>
class MyDictionary : public MyDictionaryBase {
public:
    // Whether Q can be looked up without making a K (transparent comparers).
    template <class Q>
    static constexpr bool IsHeterogeneousKey =
        !std::is_same_v<std::remove_cvref_t<Q>, K> && requires(const Comparer& c, const Q& q, const K& k)
    {
        typename Comparer::is_transparent;
        c.GetHashCode(q);
        c.Equals(k, q);
    };

private:
    // A key type without a default constructor (std::type_index) is kept in
    // an optional, so that unused slots can exist.
    using KeySlot = std::conditional_t<std::is_default_constructible_v<K>, K, std::optional<K>>;
    static const K& KeyOf(const KeySlot& slot)
    {
        if constexpr (std::is_same_v<KeySlot, K>)
            return slot;
        else
            return *slot;
    }

    struct Slot {
        MyLink Link;
        KeySlot Key{};
        V Value{};
    };

    template <bool Const>
    struct PairAccess;
    struct KeyAccess;
    template <bool Const>
    struct ValueAccess;

public:
    // One entry as the enumeration yields it.
    template <class ValueRef>
    struct BasicKeyValuePair {
        const K& Key;
        ValueRef Value;
        operator std::pair<K, V>() const { return {Key, Value}; }
    };
    using KeyValuePair = BasicKeyValuePair<V&>;
    using ConstKeyValuePair = BasicKeyValuePair<const V&>;

    // Walks the slots in order; every step checks that the dictionary was not
    // modified since the iterator was made.
    template <class Dict, class Access>
    class SlotIterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using reference = decltype(Access::Get(std::declval<Dict&>(), 0));
        using value_type = typename Access::ValueType;
        using pointer = void;

        SlotIterator() = default;
        SlotIterator(Dict* dict, std::int32_t slot, std::uint32_t stamp)
            : m_Dict(dict)
            , m_Slot(slot)
            , m_Stamp(stamp)
        { }

        reference operator*() const { return Access::Get(*m_Dict, m_Slot); }
        SlotIterator& operator++()
        {
            if (m_Dict->m_Generation != m_Stamp)
                ThrowOutOfSync();
            m_Slot = m_Dict->NextUsedSlot(m_Slot + 1);
            return *this;
        }
        SlotIterator operator++(int)
        {
            SlotIterator old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const SlotIterator& a, const SlotIterator& b) { return a.m_Slot == b.m_Slot; }

    private:
        Dict* m_Dict = nullptr;
        std::int32_t m_Slot = NO_SLOT;
        std::uint32_t m_Stamp = 0;
    };

    // The enumerator in the form MoveNext / Current.
    template <class Dict, class Access>
    class BasicEnumerator {
    public:
        explicit BasicEnumerator(Dict* dict)
            : m_Dict(dict)
            , m_Stamp(dict->m_Generation)
        { }
        // Advances to the next entry; false at the end.  Fails when the
        // dictionary changed since the enumerator was made.
        bool MoveNext()
        {
            if (m_Dict->m_Generation != m_Stamp)
                ThrowOutOfSync();
            if (m_Next < 0)
                return false;
            m_Current = m_Dict->NextUsedSlot(m_Next);
            m_Next = m_Current == NO_SLOT ? NO_SLOT : m_Current + 1;
            return m_Current != NO_SLOT;
        }
        // The entry MoveNext stopped on; only valid after it returned true.
        decltype(auto) Current() const { return Access::Get(*m_Dict, m_Current); }

    private:
        Dict* m_Dict;
        std::uint32_t m_Stamp;
        std::int32_t m_Next = 0;
        std::int32_t m_Current = NO_SLOT;
    };

    // A view of the keys or of the values, in enumeration order.
    template <class Dict, class Access>
    class Collection {
    public:
        using iterator = SlotIterator<Dict, Access>;
        using Enumerator = BasicEnumerator<Dict, Access>;
        explicit Collection(Dict* dict)
            : m_Dict(dict)
        { }
        int Count() const { return m_Dict->Count(); }
        iterator begin() const { return iterator(m_Dict, m_Dict->NextUsedSlot(0), m_Dict->m_Generation); }
        iterator end() const { return iterator(m_Dict, NO_SLOT, 0); }
        Enumerator GetEnumerator() const { return Enumerator(m_Dict); }

    private:
        Dict* m_Dict;
    };

    using iterator = SlotIterator<MyDictionary, PairAccess<false>>;
    using const_iterator = SlotIterator<const MyDictionary, PairAccess<true>>;
    using Enumerator = BasicEnumerator<MyDictionary, PairAccess<false>>;
    using ConstEnumerator = BasicEnumerator<const MyDictionary, PairAccess<true>>;
    using KeyCollection = Collection<const MyDictionary, KeyAccess>;
    using ValueCollection = Collection<MyDictionary, ValueAccess<false>>;
    using ConstValueCollection = Collection<const MyDictionary, ValueAccess<true>>;

    // 12 slots, threshold 10.
    MyDictionary()
        : MyDictionary(0)
    { }
    explicit MyDictionary(Comparer comparer)
        : MyDictionary(0, std::move(comparer))
    { }
    // Room for capacity entries before the first growth (0: the default
    // size); a negative or impossibly large capacity fails with ArgumentException.
    explicit MyDictionary(int capacity, Comparer comparer = Comparer())
        : m_Hcp(std::move(comparer))
    {
        if (capacity < 0 || capacity > kMaxCapacity)
            ThrowBadCapacity(capacity);
        if (capacity == 0)
            capacity = INITIAL_SIZE;
        InitArrays(static_cast<std::int32_t>(static_cast<float>(capacity) / DEFAULT_LOAD_FACTOR) + 1);
    }

    MyDictionary(const MyDictionary&) = default;
    MyDictionary& operator=(const MyDictionary&) = default;
    // The source is left empty and usable.
    MyDictionary(MyDictionary&& other)
        : MyDictionary(0, other.m_Hcp)
    {
        Swap(other);
    }
    MyDictionary& operator=(MyDictionary&& other)
    {
        if (this != &other) {
            MyDictionary taken(std::move(other));
            Swap(taken);
        }
        return *this;
    }

    void Swap(MyDictionary& other) noexcept
    {
        using std::swap;
        swap(m_Table, other.m_Table);
        swap(m_Slots, other.m_Slots);
        swap(m_TouchedSlots, other.m_TouchedSlots);
        swap(m_EmptySlot, other.m_EmptySlot);
        swap(m_Count, other.m_Count);
        swap(m_Threshold, other.m_Threshold);
        swap(m_TableSize, other.m_TableSize);
        swap(m_ModMultiplier, other.m_ModMultiplier);
        swap(m_Hcp, other.m_Hcp);
        ++m_Generation;
        ++other.m_Generation;
    }

    int Count() const { return m_Count; }
    // The number of slots (and of buckets).
    int TableSize() const { return m_TableSize; }
    const Comparer& GetComparer() const { return m_Hcp; }

    // Adds; a key already present fails with ArgumentException.
    void Add(K key, V value)
    {
        if (!TryAdd(std::move(key), std::move(value)))
            ThrowDuplicateKey();
    }

    // Adds when the key is absent; false (and nothing changed) when present.
    bool TryAdd(K key, V value)
    {
        const std::int32_t hash = HashOf(key);
        const std::int32_t bucket = BucketOf(hash);
        if (FindInBucket(bucket, hash, key).Slot != NO_SLOT)
            return false;
        Insert(bucket, hash, std::move(key), std::move(value));
        return true;
    }

    // Replaces the value of a present key (moving its slot to the front of
    // its chain), otherwise adds.
    void Set(K key, V value)
    {
        const std::int32_t hash = HashOf(key);
        const std::int32_t bucket = BucketOf(hash);
        const Found found = FindInBucket(bucket, hash, key);
        if (found.Slot == NO_SLOT) {
            Insert(bucket, hash, std::move(key), std::move(value));
            return;
        }
        const std::int32_t cur = found.Slot;
        if (found.Previous != NO_SLOT) {
            m_Slots[found.Previous].Link.Next = m_Slots[cur].Link.Next;
            m_Slots[cur].Link.Next = m_Table[bucket] - 1;
            m_Table[bucket] = cur + 1;
        }
        // The old value dies after the dictionary is consistent again, so
        // that its destructor may use the dictionary.
        [[maybe_unused]] V old = std::exchange(m_Slots[cur].Value, std::move(value));
        ++m_Generation;
    }

    // The value of a present key; a missing key fails with KeyNotFoundException.
    V& Get(const K& key) { return m_Slots[SlotOrThrow(key)].Value; }
    const V& Get(const K& key) const { return m_Slots[SlotOrThrow(key)].Value; }
    template <class Q>
    requires IsHeterogeneousKey<Q> V& Get(const Q& key) { return m_Slots[SlotOrThrow(key)].Value; }
    template <class Q>
    requires IsHeterogeneousKey<Q>
    const V& Get(const Q& key) const { return m_Slots[SlotOrThrow(key)].Value; }

    // True and the value, or false and an empty (default) value.
    bool TryGetValue(const K& key, V& value) const { return TryGetValueImpl(key, value); }
    template <class Q>
    requires IsHeterogeneousKey<Q>
    bool TryGetValue(const Q& key, V& value) const { return TryGetValueImpl(key, value); }

    // The value of a present key, or null; no copy of the value.
    V* Find(const K& key) { return FindImpl(key); }
    const V* Find(const K& key) const { return const_cast<MyDictionary*>(this)->FindImpl(key); }
    template <class Q>
    requires IsHeterogeneousKey<Q> V* Find(const Q& key) { return FindImpl(key); }
    template <class Q>
    requires IsHeterogeneousKey<Q>
    const V* Find(const Q& key) const { return const_cast<MyDictionary*>(this)->FindImpl(key); }

    bool ContainsKey(const K& key) const { return FindSlot(key) != NO_SLOT; }
    template <class Q>
    requires IsHeterogeneousKey<Q>
    bool ContainsKey(const Q& key) const { return FindSlot(key) != NO_SLOT; }

    // Linear search with the value type's equality.
    bool ContainsValue(const V& value) const
    {
        for (std::int32_t i = 0; i < m_TouchedSlots; ++i)
            if ((m_Slots[i].Link.HashCode & HASH_FLAG) != 0 && m_Slots[i].Value == value)
                return true;
        return false;
    }

    // True when the key was present.
    bool Remove(const K& key) { return RemoveImpl(key, nullptr); }
    template <class Q>
    requires IsHeterogeneousKey<Q>
    bool Remove(const Q& key) { return RemoveImpl(key, nullptr); }
    // Removes and hands back the value: one look-up instead of two.
    bool Remove(const K& key, V& removed) { return RemoveImpl(key, &removed); }
    template <class Q>
    requires IsHeterogeneousKey<Q>
    bool Remove(const Q& key, V& removed) { return RemoveImpl(key, &removed); }

    // Removes every entry; the table keeps its size.
    void Clear()
    {
        // Nothing was added since the last clear: the table is clean already
        // (and clearing it again allocates nothing).
        if (m_TouchedSlots == 0) {
            ++m_Generation;
            return;
        }
        // Keys and values that own resources are moved out and die once the
        // dictionary is empty, so that their destructors may use it.  They
        // go into the room the last clear kept; a clear made by one of those
        // destructors finds none kept and makes its own.
        std::vector<Slot> oldSlots;
        if constexpr (std::is_trivially_destructible_v<Slot>) {
            std::fill_n(m_Slots.begin(), m_TouchedSlots, Slot());
        } else {
            oldSlots.swap(m_ClearedSlots);
            oldSlots.reserve(static_cast<std::size_t>(m_TouchedSlots));
            for (std::int32_t i = 0; i < m_TouchedSlots; ++i) {
                oldSlots.push_back(std::move(m_Slots[i]));
                m_Slots[i] = Slot();
            }
        }
        std::fill(m_Table.begin(), m_Table.end(), 0);
        m_Count = 0;
        m_EmptySlot = NO_SLOT;
        m_TouchedSlots = 0;
        ++m_Generation;
        if constexpr (!std::is_trivially_destructible_v<Slot>) {
            oldSlots.clear();
            if (m_ClearedSlots.capacity() == 0)
                m_ClearedSlots.swap(oldSlots);
        }
    }

    iterator begin() { return iterator(this, NextUsedSlot(0), m_Generation); }
    iterator end() { return iterator(this, NO_SLOT, 0); }
    const_iterator begin() const { return const_iterator(this, NextUsedSlot(0), m_Generation); }
    const_iterator end() const { return const_iterator(this, NO_SLOT, 0); }

    Enumerator GetEnumerator() { return Enumerator(this); }
    ConstEnumerator GetEnumerator() const { return ConstEnumerator(this); }
    KeyCollection Keys() const { return KeyCollection(this); }
    ValueCollection Values() { return ValueCollection(this); }
    ConstValueCollection Values() const { return ConstValueCollection(this); }

private:
    template <bool Const>
    struct PairAccess {
        using ValueType = std::pair<K, V>;
        using Dict = std::conditional_t<Const, const MyDictionary, MyDictionary>;
        static auto Get(Dict& d, std::int32_t slot)
        {
            using Pair = std::conditional_t<Const, ConstKeyValuePair, KeyValuePair>;
            return Pair{KeyOf(d.m_Slots[slot].Key), d.m_Slots[slot].Value};
        }
    };
    struct KeyAccess {
        using ValueType = K;
        static const K& Get(const MyDictionary& d, std::int32_t slot) { return KeyOf(d.m_Slots[slot].Key); }
    };
    template <bool Const>
    struct ValueAccess {
        using ValueType = V;
        using Dict = std::conditional_t<Const, const MyDictionary, MyDictionary>;
        static auto& Get(Dict& d, std::int32_t slot) { return d.m_Slots[slot].Value; }
    };

    struct Found {
        std::int32_t Slot;
        std::int32_t Previous;
    };

    void InitArrays(std::int32_t size)
    {
        m_Table.assign(static_cast<std::size_t>(size), 0);
        m_Slots.assign(static_cast<std::size_t>(size), Slot());
        m_TableSize = size;
        m_ModMultiplier = ModMultiplierOf(size);
        m_Threshold = ThresholdOf(size);
        m_TouchedSlots = 0;
        m_EmptySlot = NO_SLOT;
        m_Count = 0;
    }

    template <class Q>
    static void ThrowIfNull(const Q& key)
    {
        if constexpr (IsNullableKey<std::remove_cvref_t<Q>>::value) {
            if (key == nullptr)
                ThrowNullKey();
        }
    }

    template <class Q>
    std::int32_t HashOf(const Q& key) const
    {
        ThrowIfNull(key);
        return static_cast<std::int32_t>(m_Hcp.GetHashCode(key)) | HASH_FLAG;
    }

    std::int32_t BucketOf(std::int32_t hash) const { return BucketIndex(hash, m_TableSize, m_ModMultiplier); }

    template <class Q>
    Found FindInBucket(std::int32_t bucket, std::int32_t hash, const Q& key) const
    {
        std::int32_t previous = NO_SLOT;
        for (std::int32_t cur = m_Table[bucket] - 1; cur != NO_SLOT; cur = m_Slots[cur].Link.Next) {
            if (m_Slots[cur].Link.HashCode == hash && m_Hcp.Equals(KeyOf(m_Slots[cur].Key), key))
                return {cur, previous};
            previous = cur;
        }
        return {NO_SLOT, NO_SLOT};
    }

    template <class Q>
    std::int32_t FindSlot(const Q& key) const
    {
        const std::int32_t hash = HashOf(key);
        return FindInBucket(BucketOf(hash), hash, key).Slot;
    }

    template <class Q>
    std::int32_t SlotOrThrow(const Q& key) const
    {
        const std::int32_t slot = FindSlot(key);
        if (slot == NO_SLOT)
            ThrowKeyNotFound();
        return slot;
    }

    template <class Q>
    bool TryGetValueImpl(const Q& key, V& value) const
    {
        const std::int32_t slot = FindSlot(key);
        if (slot == NO_SLOT) {
            value = V();
            return false;
        }
        value = m_Slots[slot].Value;
        return true;
    }

    template <class Q>
    V* FindImpl(const Q& key)
    {
        const std::int32_t slot = FindSlot(key);
        return slot == NO_SLOT ? nullptr : &m_Slots[slot].Value;
    }

    void Insert(std::int32_t bucket, std::int32_t hash, K&& key, V&& value)
    {
        // Grown before the count changes, so that a failed allocation leaves
        // the dictionary as it was.
        if (m_Count + 1 > m_Threshold) {
            Resize();
            bucket = BucketOf(hash);
        }
        ++m_Count;
        std::int32_t cur = m_EmptySlot;
        if (cur == NO_SLOT)
            cur = m_TouchedSlots++;
        else
            m_EmptySlot = m_Slots[cur].Link.Next;
        m_Slots[cur].Link.HashCode = hash;
        m_Slots[cur].Link.Next = m_Table[bucket] - 1;
        m_Table[bucket] = cur + 1;
        m_Slots[cur].Key = std::move(key);
        m_Slots[cur].Value = std::move(value);
        ++m_Generation;
    }

    template <class Q>
    bool RemoveImpl(const Q& key, V* removed)
    {
        const std::int32_t hash = HashOf(key);
        const std::int32_t bucket = BucketOf(hash);
        const Found found = FindInBucket(bucket, hash, key);
        if (found.Slot == NO_SLOT)
            return false;
        const std::int32_t cur = found.Slot;
        if (found.Previous == NO_SLOT)
            m_Table[bucket] = m_Slots[cur].Link.Next + 1;
        else
            m_Slots[found.Previous].Link.Next = m_Slots[cur].Link.Next;
        m_Slots[cur].Link.Next = m_EmptySlot;
        m_EmptySlot = cur;
        m_Slots[cur].Link.HashCode = 0;
        // Key and value die after the dictionary is consistent again (the
        // caller's key may be a reference to the stored one, too).
        [[maybe_unused]] KeySlot oldKey = std::exchange(m_Slots[cur].Key, KeySlot());
        [[maybe_unused]] V oldValue = std::exchange(m_Slots[cur].Value, V());
        --m_Count;
        ++m_Generation;
        if (removed)
            *removed = std::move(oldValue);
        return true;
    }

    void Resize()
    {
        const std::int32_t newSize = ToPrime(static_cast<std::int64_t>(m_TableSize) * 2 + 1);
        const std::uint64_t newMultiplier = ModMultiplierOf(newSize);
        std::vector<std::int32_t> newTable(static_cast<std::size_t>(newSize), 0);
        // Slots keep their positions; only the chains are rebuilt.
        m_Slots.resize(static_cast<std::size_t>(newSize));
        // Stored hashes are the keys' hashes; re-chaining needs no rehash.
        for (std::int32_t cur = 0; cur < m_TouchedSlots; ++cur) {
            MyLink& link = m_Slots[cur].Link;
            if ((link.HashCode & HASH_FLAG) == 0)
                continue;
            const std::int32_t bucket = BucketIndex(link.HashCode, newSize, newMultiplier);
            link.Next = newTable[bucket] - 1;
            newTable[bucket] = cur + 1;
        }
        m_Table.swap(newTable);
        m_TableSize = newSize;
        m_ModMultiplier = newMultiplier;
        m_Threshold = ThresholdOf(newSize);
    }

    // The first slot in use at or after from, or NO_SLOT.
    std::int32_t NextUsedSlot(std::int32_t from) const
    {
        for (std::int32_t i = from; i < m_TouchedSlots; ++i)
            if ((m_Slots[i].Link.HashCode & HASH_FLAG) != 0)
                return i;
        return NO_SLOT;
    }

    // Per bucket: 1 + the first slot of its chain, 0 for an empty bucket.
    std::vector<std::int32_t> m_Table;
    // The slots: link, key and value side by side, so that a look-up that
    // hits touches one record after the bucket.
    std::vector<Slot> m_Slots;
    // Empty, with the room the last Clear used for the entries it let go.
    std::vector<Slot> m_ClearedSlots;
    // Slots at or beyond this were never used since the last Clear.
    std::int32_t m_TouchedSlots = 0;
    // Head of the chain of freed slots.
    std::int32_t m_EmptySlot = NO_SLOT;
    std::int32_t m_Count = 0;
    std::int32_t m_Threshold = 0;
    std::int32_t m_TableSize = 0;
    std::uint64_t m_ModMultiplier = 0;
    [[no_unique_address]] Comparer m_Hcp;
    // Changed by every modification; enumerators compare it (wraps around).
    std::uint32_t m_Generation = 0;
};
