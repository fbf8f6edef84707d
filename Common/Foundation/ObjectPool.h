#pragma once
// A single-thread pool of reusable objects (commands, controllers, effect and
// impact records).  Idle objects wait in FIFO order, without an upper bound.
// The pool neither resets recycled objects nor checks for double recycling:
// the objects reset themselves.  An object allocated and never recycled is
// simply freed when its last holder lets go.  The pool must outlive the use
// of the objects it made (they keep a plain pointer to it).

#include <concepts>
#include <cstddef>
#include <deque>
#include <memory>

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
            m_UnusedObjects.push_back(Create());
    }

    // The oldest idle object, or a new one told this pool.
    std::shared_ptr<T> Alloc()
    {
        if (m_UnusedObjects.empty())
            return Create();
        std::shared_ptr<T> object = std::move(m_UnusedObjects.front());
        m_UnusedObjects.pop_front();
        return object;
    }

    // Puts an object back as it is; null is ignored.
    void Recycle(IPoolAllocatedObject<T>* object)
    {
        if (!object)
            return;
        if (std::shared_ptr<T> self = object->Downcast())
            m_UnusedObjects.push_back(std::move(self));
    }
    void Recycle(const std::shared_ptr<T>& object) { Recycle(object.get()); }
    void Recycle(std::nullptr_t) { }

    // The number of idle objects.
    int Count() const { return static_cast<int>(m_UnusedObjects.size()); }

private:
    std::shared_ptr<T> Create()
    {
        static_assert(std::derived_from<T, IPoolAllocatedObject<T>>, "pooled types implement IPoolAllocatedObject<T>");
        static_assert(std::default_initializable<T>, "pooled types have a constructor without arguments");
        auto object = std::make_shared<T>();
        object->InitPool(this);
        return object;
    }

    std::deque<std::shared_ptr<T>> m_UnusedObjects;
};
