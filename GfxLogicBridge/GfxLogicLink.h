#pragma once
// The bridge's links to the logic thread: the queue its calls and reports go
// onto, and the interface that hears the graphics side's reports.  Set at
// start-up and dropped at release on the main thread; read from any thread.

#include <atomic>
#include <memory>
#include <utility>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/IActionQueue.h"
#include "Common/Foundation/ObjectArray.h"
#include "Common/Foundation/PostedCall.h"
#include "GfxLogicBridge/IGameLogicNotification.h"

class GfxLogicLink {
public:
    IActionQueue* Invoker() const { return m_Invoker.load(); }
    IGameLogicNotification* Notification() const { return m_Notification.load(); }
    void SetInvoker(IActionQueue* invoker) { m_Invoker = invoker; }
    void SetNotification(IGameLogicNotification* notification) { m_Notification = notification; }

    // Posts a call onto the logic queue; dropped without a queue or an action.
    void Post(std::shared_ptr<const IDelegate> action, ObjectArray args) const
    {
        IActionQueue* invoker = m_Invoker.load();
        if (!invoker || !action)
            return;
        invoker->QueueActionWithDelegation(std::move(action), std::move(args));
    }
    template <class R, class... A>
    void Post(const Delegate<R, A...>& action, ObjectArray args) const
    {
        // No copy of the delegate is made for a call that is dropped.
        if (!m_Invoker.load())
            return;
        Post(std::make_shared<const Delegate<R, A...>>(action), std::move(args));
    }

    // Posts a call built on the caller's stack; dropped without a queue.
    void Post(PostedCall& call) const
    {
        if (IActionQueue* invoker = m_Invoker.load())
            invoker->QueueCall(call);
    }

    void Reset()
    {
        m_Invoker = nullptr;
        m_Notification = nullptr;
    }

private:
    std::atomic<IActionQueue*> m_Invoker{nullptr};
    std::atomic<IGameLogicNotification*> m_Notification{nullptr};
};
