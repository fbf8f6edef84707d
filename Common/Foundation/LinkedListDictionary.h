#pragma once
// A map that also keeps its values in insertion order: object managers keep
// their objects in one so that ticks visit them in the order of creation.
//
// Walking the values (VisitValues, or FirstValue and each node's Next) may
// change the map on the way: removing the node being visited ends the walk
// (a removed node has no next node), values appended are seen at the end.
// Node memory is never returned while the map lives (removed nodes are
// reused by later additions), so a walker that holds a removed node reads
// null from its Next instead of freed memory.  A node removed inside
// VisitValues keeps its value and is not reused until the outermost visit
// returns; outside a visit a removed node's value is released at once.
// Not safe for concurrent use.

#include <deque>
#include <utility>
#include <vector>

#include "Common/Foundation/MyDictionary.h"

template <class K, class V, class Comparer = MyKeyComparer<K>>
class LinkedListDictionary {
public:
    // One value in the order, with its neighbours.
    class Node {
    public:
        V& Value() { return m_Value; }
        const V& Value() const { return m_Value; }
        // The next node in insertion order; null at the end and for a removed node.
        Node* Next() { return m_Next; }
        const Node* Next() const { return m_Next; }
        Node* Previous() { return m_Previous; }
        const Node* Previous() const { return m_Previous; }

    private:
        friend class LinkedListDictionary;
        V m_Value{};
        Node* m_Next = nullptr;
        Node* m_Previous = nullptr;
    };

private:
    using Map = MyDictionary<K, Node*, Comparer>;

public:
    LinkedListDictionary() = default;
    explicit LinkedListDictionary(Comparer comparer)
        : m_LinkNodeDictionary(std::move(comparer))
    { }
    LinkedListDictionary(const LinkedListDictionary&) = delete;
    LinkedListDictionary& operator=(const LinkedListDictionary&) = delete;
    // Nodes keep their addresses; the source is left empty and usable.
    LinkedListDictionary(LinkedListDictionary&& other) { Swap(other); }
    LinkedListDictionary& operator=(LinkedListDictionary&& other)
    {
        if (this != &other) {
            LinkedListDictionary taken(std::move(other));
            Swap(taken);
        }
        return *this;
    }

    int Count() const { return m_LinkNodeDictionary.Count(); }

    // Appends the value and maps the key to its node; a key already present
    // fails with ArgumentException and adds nothing.
    void AddLast(K key, V value)
    {
        Node* node = AcquireNode(std::move(value));
        bool added = false;
        try {
            added = m_LinkNodeDictionary.TryAdd(std::move(key), node);
        } catch (...) {
            ReleaseNode(node);
            throw;
        }
        if (!added) {
            ReleaseNode(node);
            MyDictionaryBase::ThrowDuplicateKey();
        }
        LinkLast(node);
    }

    bool Contains(const K& key) const { return m_LinkNodeDictionary.ContainsKey(key); }
    template <class Q>
    requires Map::template IsHeterogeneousKey<Q> bool Contains(const Q& key) const
    {
        return m_LinkNodeDictionary.ContainsKey(key);
    }

    // True and the value, or false and the empty value.
    bool TryGetValue(const K& key, V& value) const { return TryGetValueImpl(key, value); }
    template <class Q>
    requires Map::template IsHeterogeneousKey<Q> bool TryGetValue(const Q& key, V& value) const
    {
        return TryGetValueImpl(key, value);
    }

    // The value, or the empty value when the key is missing (nothing is added).
    const V& Get(const K& key) const { return GetImpl(key); }
    template <class Q>
    requires Map::template IsHeterogeneousKey<Q> const V& Get(const Q& key) const { return GetImpl(key); }

    // The value of a present key, or null.
    V* Find(const K& key) { return FindImpl(key); }
    const V* Find(const K& key) const { return FindImpl(key); }
    template <class Q>
    requires Map::template IsHeterogeneousKey<Q> V* Find(const Q& key) { return FindImpl(key); }
    template <class Q>
    requires Map::template IsHeterogeneousKey<Q> const V* Find(const Q& key) const { return FindImpl(key); }

    // Replaces the value of a present key in its place in the order, otherwise appends.
    void Set(K key, V value)
    {
        if (Node* const* node = m_LinkNodeDictionary.Find(key)) {
            // The old value dies after the map is consistent again.
            [[maybe_unused]] V old = std::exchange((*node)->m_Value, std::move(value));
            return;
        }
        AddLast(std::move(key), std::move(value));
    }

    // Removes the key and its node; a missing key does nothing.
    void Remove(const K& key) { RemoveImpl(key); }
    template <class Q>
    requires Map::template IsHeterogeneousKey<Q> void Remove(const Q& key) { RemoveImpl(key); }

    void Clear()
    {
        m_LinkNodeDictionary.Clear();
        Node* node = m_First;
        m_First = nullptr;
        m_Last = nullptr;
        while (node) {
            Node* next = node->m_Next;
            Retire(node);
            node = next;
        }
    }

    // Calls the visitor (a MyAction<V> or any callable taking the value) with
    // each value from first to last.
    template <class Visitor>
    void VisitValues(Visitor&& visitor)
    {
        VisitScope scope(*this);
        for (Node* node = m_First; node;) {
            visitor(node->m_Value);
            node = node->m_Next;
        }
    }

    // The first node, or null; walk on through Next.
    Node* FirstValue() { return m_First; }
    const Node* FirstValue() const { return m_First; }

private:
    class VisitScope {
    public:
        explicit VisitScope(LinkedListDictionary& owner)
            : m_Owner(owner)
        {
            ++m_Owner.m_VisitDepth;
        }
        ~VisitScope()
        {
            if (--m_Owner.m_VisitDepth == 0)
                m_Owner.ReleaseRetiredNodes();
        }
        VisitScope(const VisitScope&) = delete;
        VisitScope& operator=(const VisitScope&) = delete;

    private:
        LinkedListDictionary& m_Owner;
    };

    void Swap(LinkedListDictionary& other) noexcept
    {
        using std::swap;
        m_LinkNodeDictionary.Swap(other.m_LinkNodeDictionary);
        swap(m_First, other.m_First);
        swap(m_Last, other.m_Last);
        swap(m_NodeStore, other.m_NodeStore);
        swap(m_FreeNodes, other.m_FreeNodes);
        swap(m_RetiredNodes, other.m_RetiredNodes);
        swap(m_VisitDepth, other.m_VisitDepth);
    }

    Node* AcquireNode(V&& value)
    {
        Node* node;
        if (!m_FreeNodes.empty()) {
            node = m_FreeNodes.back();
            m_FreeNodes.pop_back();
        } else {
            node = &m_NodeStore.emplace_back();
        }
        node->m_Value = std::move(value);
        return node;
    }

    // A node that was taken but never linked.
    void ReleaseNode(Node* node)
    {
        [[maybe_unused]] V old = std::exchange(node->m_Value, V());
        m_FreeNodes.push_back(node);
    }

    void LinkLast(Node* node)
    {
        node->m_Previous = m_Last;
        node->m_Next = nullptr;
        if (m_Last)
            m_Last->m_Next = node;
        else
            m_First = node;
        m_Last = node;
    }

    void Unlink(Node* node)
    {
        if (node->m_Previous)
            node->m_Previous->m_Next = node->m_Next;
        else
            m_First = node->m_Next;
        if (node->m_Next)
            node->m_Next->m_Previous = node->m_Previous;
        else
            m_Last = node->m_Previous;
    }

    // An unlinked node: it reports no neighbours from now on.  During a visit
    // it keeps its value (the visitor may still be using it) and is not reused.
    void Retire(Node* node)
    {
        node->m_Next = nullptr;
        node->m_Previous = nullptr;
        if (m_VisitDepth > 0) {
            m_RetiredNodes.push_back(node);
            return;
        }
        ReleaseNode(node);
    }

    void ReleaseRetiredNodes()
    {
        // Values may remove or add entries from their destructors.
        std::vector<Node*> retired;
        retired.swap(m_RetiredNodes);
        for (Node* node : retired)
            ReleaseNode(node);
    }

    template <class Q>
    void RemoveImpl(const Q& key)
    {
        Node* node = nullptr;
        if (!m_LinkNodeDictionary.Remove(key, node))
            return;
        Unlink(node);
        Retire(node);
    }

    // Nodes are not const even in a const map; the public overloads add it.
    template <class Q>
    V* FindImpl(const Q& key) const
    {
        Node* const* node = m_LinkNodeDictionary.Find(key);
        return node ? &(*node)->m_Value : nullptr;
    }

    template <class Q>
    bool TryGetValueImpl(const Q& key, V& value) const
    {
        if (const V* found = FindImpl(key)) {
            value = *found;
            return true;
        }
        value = V();
        return false;
    }

    template <class Q>
    const V& GetImpl(const Q& key) const
    {
        static const V s_Empty{};
        const V* found = FindImpl(key);
        return found ? *found : s_Empty;
    }

    Map m_LinkNodeDictionary;
    // m_Objects, the values in insertion order, as a doubly linked list.
    Node* m_First = nullptr;
    Node* m_Last = nullptr;
    // Every node ever made; a deque keeps their addresses.
    std::deque<Node> m_NodeStore;
    std::vector<Node*> m_FreeNodes;
    std::vector<Node*> m_RetiredNodes;
    int m_VisitDepth = 0;
};
