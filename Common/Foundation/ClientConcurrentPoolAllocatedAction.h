#pragma once
// One pooled call: a delegate with its argument array, run once on the
// owning thread and then returned to the pool that made it.  The record's
// runner is the processor that owns that pool and passes it, so the record
// keeps no link of its own to the pool (locking a weak one on every run
// would cost two atomic operations).

#include <cstddef>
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
    // Makes the call; a failure is logged here and goes no further.
    void Run() const;
    // Brings what Run reads beyond the record itself (the arguments) into
    // this thread's cache.  The record must be in its queue, published.
    void PrefetchCall() const;
    // Ends a record whose call was made: it drops the delegate and the
    // arguments and goes back to pool, the one that made it, which the
    // caller keeps alive (taking the caller's reference along, so no count
    // changes hands).
    static void Release(std::shared_ptr<ClientConcurrentPoolAllocatedAction> record, Pool& pool);

    void InitPool(std::weak_ptr<Pool>) override { }
    std::shared_ptr<ClientConcurrentPoolAllocatedAction> Downcast() override { return shared_from_this(); }

private:
    // The largest argument buffer an idle record keeps (see Release).
    static constexpr std::size_t kKeptArgsCapacity = 8;

    std::shared_ptr<const IDelegate> m_Action;
    ObjectArray m_Args;
};
