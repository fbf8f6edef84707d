#pragma once
// What an object of an ObjectPool offers its pool.
//
// Pooled objects are held by shared pointers; Downcast hands the pool a
// shared pointer to the object itself, typically through
// std::enable_shared_from_this (keeping a shared pointer to itself in the
// object would keep it alive forever).

#include <memory>

template <class T>
class ObjectPool;

template <class T>
class IPoolAllocatedObject {
public:
    virtual ~IPoolAllocatedObject() = default;
    // The pool that made the object and takes it back; it outlives the object's use.
    virtual void InitPool(ObjectPool<T>* pool) = 0;
    // The object itself as T.
    virtual std::shared_ptr<T> Downcast() = 0;
};
