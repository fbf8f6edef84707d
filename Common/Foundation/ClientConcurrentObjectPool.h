#pragma once
// A thread-safe pool of reusable objects: any thread allocates, any thread
// recycles.  It has no upper bound; its owner empties it when it holds too many.
//
// Objects are held by shared pointers, so that an object handed out outlives
// a pool dropped meanwhile, and they know their pool only weakly: an idle
// object inside the pool must not keep the pool alive, or neither would ever go.
//
// The idle objects are kept in one queue per part of the pool, and each
// allocating thread has a part of its own (threads share parts only when
// there are more of them than parts): an object goes back to the part of the
// thread that took it last, so threads that post at the same time do not
// take from the same queue.  A thread whose part is empty takes from the
// others before it makes a new object, so the pool still grows only to about
// the most objects ever out at once.
//
// New objects are made in blocks (see ClientObjectBlocks): a pool that grows
// by many objects at once allocates once per block, and a block is freed
// when the last object in it goes, so Clear still gives the memory back.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "Common/Foundation/ClientConcurrentQueue.h"
#include "Common/Foundation/ClientObjectBlocks.h"

template <class T>
class ClientConcurrentObjectPool;

// What a pooled object offers its pool.
template <class T>
class IClientConcurrentPoolAllocatedObject {
public:
    virtual ~IClientConcurrentPoolAllocatedObject() = default;
    // The pool that made the object and takes it back.
    virtual void InitPool(std::weak_ptr<ClientConcurrentObjectPool<T>> pool) = 0;
    // The object itself as T.
    virtual std::shared_ptr<T> Downcast() = 0;

private:
    friend class ClientConcurrentObjectPool<T>;
    // The part of the pool the object goes back to; written by the thread
    // that holds the object.
    std::uint32_t m_PoolPart = 0;
};

template <class T>
class ClientConcurrentObjectPool : public std::enable_shared_from_this<ClientConcurrentObjectPool<T>> {
public:
    // An idle object, or a new one that knows this pool.  The pool must be
    // owned by a shared pointer.
    std::shared_ptr<T> Alloc()
    {
        const std::uint32_t home = ThreadPart();
        std::shared_ptr<T> object;
        for (std::uint32_t step = 0; step < kParts; ++step) {
            if (m_UnusedObjects[(home + step) % kParts].TryDequeue(object) && object) {
                object->m_PoolPart = home;
                return object;
            }
        }
        object = std::allocate_shared<T>(ClientObjectBlockAllocator<T>(m_Blocks));
        object->InitPool(this->weak_from_this());
        object->m_PoolPart = home;
        return object;
    }

    // Puts an object back; null is ignored.  (It is a T already, so it goes
    // in as it is; Downcast is for holders of the interface.)
    void Recycle(std::shared_ptr<T> object)
    {
        if (!object)
            return;
        const std::uint32_t part = object->m_PoolPart;
        m_UnusedObjects[part].Enqueue(std::move(object));
    }

    // Drops every idle object.
    void Clear()
    {
        for (auto& part : m_UnusedObjects)
            part.Clear();
    }

    // Idle objects (a momentary value).
    std::int32_t Count() const
    {
        std::int32_t count = 0;
        for (const auto& part : m_UnusedObjects)
            count += part.Count();
        return count;
    }

    // The blocks the objects are made in, and the objects alive in them (idle
    // or out), momentary values for tests.
    std::size_t BlockCount() const { return m_Blocks->BlockCount(); }
    std::size_t LiveCount() const { return m_Blocks->LiveCount(); }

private:
    static constexpr std::uint32_t kParts = 8;

    // The calling thread's part, given out in turn as threads first allocate.
    static std::uint32_t ThreadPart()
    {
        static std::atomic<std::uint32_t> s_Next{0};
        thread_local const std::uint32_t t_Part = s_Next.fetch_add(1, std::memory_order_relaxed) % kParts;
        return t_Part;
    }

    // Held by every object made in them too, so they outlive the pool while objects do.
    const std::shared_ptr<ClientObjectBlocks> m_Blocks = std::make_shared<ClientObjectBlocks>();
    ClientConcurrentQueue<std::shared_ptr<T>> m_UnusedObjects[kParts];
};
