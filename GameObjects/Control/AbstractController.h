#pragma once
// The base of a concrete controller type T that comes from an ObjectPool<T>.
// T derives from AbstractController<T>, has a constructor without arguments
// and implements Adjust.

#include <memory>

#include "Common/Foundation/IPoolAllocatedObject.h"
#include "Common/Foundation/ObjectPool.h"
#include "GameObjects/Control/IController.h"

template <class T>
class AbstractController : public IController,
                           public IPoolAllocatedObject<T>,
                           public std::enable_shared_from_this<AbstractController<T>> {
public:
    int Id() const override { return m_Id; }
    bool IsTerminated() const override { return m_IsTerminated; }

    void Recycle() override
    {
        m_IsTerminated = false;
        if (m_Pool)
            m_Pool->Recycle(this);
    }

    // The pool keeps the object alive while it is idle; the object only
    // remembers itself weakly, or it would never be freed.
    void InitPool(ObjectPool<T>* pool) override
    {
        m_Pool = pool;
        m_DowncastObj = std::static_pointer_cast<T>(this->shared_from_this());
    }
    std::shared_ptr<T> Downcast() override { return m_DowncastObj.lock(); }

protected:
    int m_Id = 0;
    bool m_IsTerminated = false;

private:
    std::weak_ptr<T> m_DowncastObj;
    ObjectPool<T>* m_Pool = nullptr;
};
