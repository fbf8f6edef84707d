#pragma once
// The queue behind every worker thread's action queue and the main thread's
// graphic actions: any thread posts, one owning thread runs the posted
// actions in posting order, a bounded number at a time.
//
// What a post costs in C++.  QueueAction moves the caller's MyAction into a
// slot of the queue.  A MyAction of one callable keeps it in place, so making
// it allocates only what its std::function does: nothing for a function
// pointer or a lambda of at most two pointers of trivially copied captures,
// once otherwise (a lambda that captures a shared_ptr or a string).
// A call posted with arguments travels in a pooled record that the slot
// names directly, so in the steady state neither a record nor a closure is
// allocated for it; the argument array is the caller's allocation, and the
// typed QueueActionWithDelegation of IActionQueue copies the delegate into a
// new shared object each time (callers that post often pass one shared
// copy).  Slots come in blocks of 256, which the queue allocates as it goes.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "Common/Foundation/ClientConcurrentPoolAllocatedAction.h"
#include "Common/Foundation/ClientConcurrentQueue.h"
#include "Common/Foundation/ClientConcurrentTypedDataCollection.h"
#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/IActionQueue.h"

class ClientConcurrentActionProcessor : public IActionQueue {
public:
    using IActionQueue::QueueActionWithDelegation;

    // Any thread.  A null delegate is refused with an error line: no call of it could ever run.
    void QueueActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args) override;
    void QueueAction(MyAction<> action) override;
    // Posted actions not yet taken (a momentary value).
    virtual std::int32_t CurActionNum() const;

    // The owning thread only.  Runs at most maxCount posted actions; a
    // failing action is logged and ends the call, the rest wait.
    void HandleActions(std::int32_t maxCount);
    // Empties every pool holding more than clearOnSize idle records.
    void ClearPool(std::int32_t clearOnSize);
    // Reports each pool's idle count through output.
    void DebugPoolCount(const MyAction<std::string>& output);

private:
    using ActionPool = ClientConcurrentPoolAllocatedAction::Pool;

    // One posted action: a ready-made one, or a pooled record whose Run is
    // the action (binding Run into a MyAction would allocate twice a post).
    struct PostedAction {
        MyAction<> m_Action;
        std::shared_ptr<ClientConcurrentPoolAllocatedAction> m_Record;
    };

    // The record pool, made and stored in m_ActionPools at the first post
    // with arguments and from then on read without a look-up.
    ActionPool& RecordPool();

    ClientConcurrentTypedDataCollection m_ActionPools;
    std::atomic<ActionPool*> m_RecordPool{nullptr};
    // Written once, by the thread whose pool was stored; keeps the pool that
    // m_RecordPool names even if storing it in m_ActionPools failed.
    std::shared_ptr<ActionPool> m_RecordPoolOwner;
    // After the pools: queued actions still hold records when the processor goes.
    ClientConcurrentQueue<PostedAction, ClientQueueTakers::One> m_Actions;
};

// The queue of each worker thread and of the graphics side.
class ClientAsyncActionProcessor : public ClientConcurrentActionProcessor { };

// The world's queue of delayed actions.
class ClientDelayActionProcessor : public ClientConcurrentActionProcessor { };
