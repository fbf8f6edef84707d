#pragma once
// The queue through which other threads hand work to a thread that runs it.

#include <memory>
#include <utility>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ObjectArray.h"
#include "Common/Foundation/PostedCall.h"

class IActionQueue {
public:
    virtual ~IActionQueue() = default;

    // Posts a call of action with args.  Callers that post the same delegate
    // often keep one shared copy of it and pass that.
    virtual void QueueActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args) = 0;
    // Posts a ready-made action.
    virtual void QueueAction(MyAction<> action) = 0;
    // Posts a call built on the caller's stack (the values are moved out of
    // it).  A queue that keeps calls in records of its own places it there;
    // by default it goes as the delegate and boxed arguments it stands for.
    virtual void QueueCall(PostedCall& call) { QueueActionWithDelegation(call.AsDelegate(), call.BoxedArguments()); }

    // Posts a call of a copy of a typed delegate.  (Implementations bring it
    // into scope with using IActionQueue::QueueActionWithDelegation.)
    template <class R, class... Args>
    void QueueActionWithDelegation(const Delegate<R, Args...>& action, ObjectArray args)
    {
        QueueActionWithDelegation(std::make_shared<const Delegate<R, Args...>>(action), std::move(args));
    }
};
