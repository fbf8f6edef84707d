#pragma once
// One pooled call: a delegate with its argument array, run once on the
// owning thread and then returned to the pool that made it.

#include <memory>

#include "Common/Foundation/ClientConcurrentObjectPool.h"
#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ObjectArray.h"

class ClientConcurrentPoolAllocatedAction final
    : public IClientConcurrentPoolAllocatedObject<ClientConcurrentPoolAllocatedAction>,
      public std::enable_shared_from_this<ClientConcurrentPoolAllocatedAction> {
public:
    using Pool = ClientConcurrentObjectPool<ClientConcurrentPoolAllocatedAction>;

    void Init(std::shared_ptr<const IDelegate> action, ObjectArray args);
    // Makes the call of record, which the caller hands over; a failure is
    // logged here and goes no further.  The record then goes back to its pool
    // (taking the caller's reference along, so no count changes hands).
    static void Run(std::shared_ptr<ClientConcurrentPoolAllocatedAction> record);

    void InitPool(std::weak_ptr<Pool> pool) override { m_Pool = std::move(pool); }
    std::shared_ptr<ClientConcurrentPoolAllocatedAction> Downcast() override { return shared_from_this(); }

private:
    std::weak_ptr<Pool> m_Pool;
    std::shared_ptr<const IDelegate> m_Action;
    ObjectArray m_Args;
};
