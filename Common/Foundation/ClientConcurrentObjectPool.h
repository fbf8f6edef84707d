#pragma once
// A thread-safe pool of reusable objects: any thread allocates, any thread
// recycles.  It has no upper bound; its owner empties it when it holds too many.
//
// Objects are held by shared pointers, so that an object handed out outlives
// a pool dropped meanwhile, and they know their pool only weakly: an idle
// object inside the pool must not keep the pool alive, or neither would ever go.

#include <cstdint>
#include <memory>

#include "Common/Foundation/ClientConcurrentQueue.h"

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
};

template <class T>
class ClientConcurrentObjectPool : public std::enable_shared_from_this<ClientConcurrentObjectPool<T>> {
public:
    // An idle object, or a new one that knows this pool.  The pool must be
    // owned by a shared pointer.
    std::shared_ptr<T> Alloc()
    {
        std::shared_ptr<T> object;
        if (m_UnusedObjects.TryDequeue(object) && object)
            return object;
        object = std::make_shared<T>();
        object->InitPool(this->weak_from_this());
        return object;
    }

    // Puts an object back; null is ignored.  (It is a T already, so it goes
    // in as it is; Downcast is for holders of the interface.)
    void Recycle(std::shared_ptr<T> object)
    {
        if (!object)
            return;
        m_UnusedObjects.Enqueue(std::move(object));
    }

    // Drops every idle object.
    void Clear() { m_UnusedObjects.Clear(); }

    // Idle objects (a momentary value).
    std::int32_t Count() const { return m_UnusedObjects.Count(); }

private:
    ClientConcurrentQueue<std::shared_ptr<T>> m_UnusedObjects;
};
