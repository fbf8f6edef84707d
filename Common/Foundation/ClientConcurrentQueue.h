#pragma once
// An unbounded lock-free FIFO queue after Michael and Scott, for any number of
// producing and consuming threads.
//
// The queue is a linked list that always starts with a sentinel node; the
// oldest item is in the sentinel's successor.  Links change only by
// compare-and-swap, and a thread that finds the tail behind the last node
// swings it forward before it goes on.  Nodes taken off the front are retired
// to the hazard-pointer domain, so a thread that still reads one (it loaded
// the old head just before another thread dequeued it) never reads freed memory.
//
// T must be default-constructible and movable; the empty value is T{}.

#include <atomic>
#include <cstdint>
#include <utility>

#include "Common/Foundation/ClientHazardPointers.h"
#include "Common/Foundation/ClientInterlocked.h"

template <class T>
class ClientConcurrentQueue {
public:
    ClientConcurrentQueue()
    {
        Node* sentinel = new Node();
        m_Head.store(sentinel, std::memory_order_relaxed);
        m_Tail.store(sentinel, std::memory_order_relaxed);
    }
    // No other thread may use the queue any more.
    ~ClientConcurrentQueue()
    {
        Node* node = m_Head.load(std::memory_order_relaxed);
        while (node) {
            Node* next = node->Next.load(std::memory_order_relaxed);
            delete node;
            node = next;
        }
    }
    ClientConcurrentQueue(const ClientConcurrentQueue&) = delete;
    ClientConcurrentQueue& operator=(const ClientConcurrentQueue&) = delete;

    void Enqueue(T item)
    {
        Node* node = new Node(std::move(item));
        ClientHazardPointers::Guard guard;
        for (;;) {
            Node* tail = guard.Protect(0, m_Tail);
            Node* next = tail->Next.load(std::memory_order_acquire);
            if (tail != m_Tail.load(std::memory_order_acquire))
                continue;
            if (next) {
                ClientInterlocked::TrySwap(m_Tail, next, tail);
                continue;
            }
            if (ClientInterlocked::TrySwap(tail->Next, node, static_cast<Node*>(nullptr))) {
                ClientInterlocked::TrySwap(m_Tail, node, tail);
                break;
            }
        }
        ClientInterlocked::Increment(m_Count);
    }

    // Takes the oldest item; false, with item set to T{}, when the queue is empty.
    bool TryDequeue(T& item)
    {
        ClientHazardPointers::Guard guard;
        for (;;) {
            Node* head = guard.Protect(0, m_Head);
            Node* tail = m_Tail.load(std::memory_order_acquire);
            Node* next = head->Next.load(std::memory_order_acquire);
            guard.Set(1, next);
            // Still the head: then next is its successor and was not retired.
            if (head != m_Head.load(std::memory_order_seq_cst))
                continue;
            if (head == tail) {
                if (!next) {
                    item = T{};
                    return false;
                }
                ClientInterlocked::TrySwap(m_Tail, next, tail);
                continue;
            }
            if (!ClientInterlocked::TrySwap(m_Head, next, head))
                continue;
            // Winning the swing makes this thread the only one that touches
            // next's value; reading it only now (not before the swing, as in a
            // garbage-collected runtime) keeps a non-trivial T free of races.
            // next is the new sentinel, so its value is cleared by the move.
            item = std::move(next->Value);
            next->Value = T{};
            guard.Reset(1);
            guard.Reset(0);
            guard.Retire(head, &DeleteNode);
            ClientInterlocked::Decrement(m_Count);
            return true;
        }
    }

    // A momentary value.
    std::int32_t Count() const { return m_Count.load(std::memory_order_acquire); }
    bool IsEmpty() const { return Count() <= 0; }

    // Takes every item out.  (Swapping in a new sentinel instead would lose
    // items that another thread is linking to the old tail at the same time.)
    void Clear()
    {
        T item;
        while (TryDequeue(item)) { }
    }

private:
    struct Node {
        Node() = default;
        explicit Node(T&& value)
            : Value(std::move(value))
        { }
        T Value{};
        std::atomic<Node*> Next{nullptr};
    };
    static void DeleteNode(void* node) { delete static_cast<Node*>(node); }

    // Head and tail on their own cache lines: producers and the consumer
    // touch different ends.
    alignas(64) std::atomic<Node*> m_Head{nullptr};
    alignas(64) std::atomic<Node*> m_Tail{nullptr};
    alignas(64) std::atomic<std::int32_t> m_Count{0};
};
