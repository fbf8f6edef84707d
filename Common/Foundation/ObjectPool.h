#pragma once
// A single-thread pool of reusable objects (commands, controllers, effect and
// impact records).  Idle objects wait in FIFO order, without an upper bound.
// The pool neither resets recycled objects nor checks for double recycling:
// the objects reset themselves.  An object allocated and never recycled is
// simply freed when its last holder lets go.  The pool must outlive the use
// of the objects it made (they keep a plain pointer to it).  The idle objects
// wait in a ring that keeps its room, so that a steady flow of objects
// through the pool allocates nothing, and new objects are made in blocks
// (see ClientObjectBlocks), so a pool that grows by many objects at once
// allocates once per block; a block goes with the last object made in it.

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "Common/Foundation/ClientObjectBlocks.h"
#include "Common/Foundation/IPoolAllocatedObject.h"

template <class T>
class ObjectPool {
public:
    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Makes n new objects, each told this pool, and keeps them idle.
    void Init(int n)
    {
        for (int i = 0; i < n; ++i)
            Push(Create());
    }

    // The oldest idle object, or a new one told this pool.
    std::shared_ptr<T> Alloc()
    {
        if (m_Count == 0)
            return Create();
        std::shared_ptr<T> object = std::move(m_Ring[m_Head]);
        m_Head = (m_Head + 1) % m_Ring.size();
        --m_Count;
        return object;
    }

    // Puts an object back as it is; null is ignored.
    void Recycle(IPoolAllocatedObject<T>* object)
    {
        if (!object)
            return;
        if (std::shared_ptr<T> self = object->Downcast())
            Push(std::move(self));
    }
    void Recycle(const std::shared_ptr<T>& object) { Recycle(object.get()); }
    void Recycle(std::nullptr_t) { }

    // The number of idle objects.
    int Count() const { return static_cast<int>(m_Count); }

private:
    std::shared_ptr<T> Create()
    {
        static_assert(std::derived_from<T, IPoolAllocatedObject<T>>, "pooled types implement IPoolAllocatedObject<T>");
        static_assert(std::default_initializable<T>, "pooled types have a constructor without arguments");
        auto object = std::allocate_shared<T>(ClientObjectBlockAllocator<T>(m_Blocks));
        object->InitPool(this);
        return object;
    }

    // Behind the newest idle object; a full ring moves, in order, into a
    // twice larger one.
    void Push(std::shared_ptr<T> object)
    {
        if (m_Count == m_Ring.size()) {
            std::vector<std::shared_ptr<T>> larger(m_Ring.empty() ? 8 : 2 * m_Ring.size());
            for (std::size_t i = 0; i < m_Count; ++i)
                larger[i] = std::move(m_Ring[(m_Head + i) % m_Ring.size()]);
            m_Ring.swap(larger);
            m_Head = 0;
        }
        m_Ring[(m_Head + m_Count) % m_Ring.size()] = std::move(object);
        ++m_Count;
    }

    // Held by every object made in them too, so they outlive the pool while objects do.
    const std::shared_ptr<ClientObjectBlocks> m_Blocks = std::make_shared<ClientObjectBlocks>();
    // The idle objects, oldest first from m_Head, wrapping at the end.
    std::vector<std::shared_ptr<T>> m_Ring;
    std::size_t m_Head = 0;
    std::size_t m_Count = 0;
};
