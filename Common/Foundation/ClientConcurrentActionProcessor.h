#pragma once
// The queue behind every worker thread's action queue and the main thread's
// graphic actions: any thread posts, one owning thread runs the posted
// actions in posting order, a bounded number at a time.  Calls posted with
// arguments travel in pooled records, so steady posting makes no closure.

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

    // Any thread.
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

    ClientConcurrentTypedDataCollection m_ActionPools;
    // After the pools: queued actions still hold records when the processor goes.
    ClientConcurrentQueue<MyAction<>> m_Actions;
};

// The queue of each worker thread and of the graphics side.
class ClientAsyncActionProcessor : public ClientConcurrentActionProcessor { };

// The world's queue of delayed actions.
class ClientDelayActionProcessor : public ClientConcurrentActionProcessor { };
