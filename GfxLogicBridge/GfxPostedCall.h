#pragma once
// Posting a main-thread operation of the bridge for a later tick: the call
// of the operation with its values, each stored as the operation's
// parameter type (see PostedCall).

#include <memory>
#include <type_traits>
#include <utility>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ObjectArray.h"
#include "Common/Foundation/PostedCall.h"
#include "GfxLogicBridge/GfxActionQueue.h"

namespace GfxPostedCall {

// The delegate of a main-thread operation of target.
template <class C, class... A>
std::shared_ptr<const IDelegate> Bind(C* target, void (C::*method)(A...), const char* name)
{
    using Action = MyAction<std::remove_cvref_t<A>...>;
    return std::make_shared<const Action>(Action::Bind(target, method, name));
}

template <class M>
struct ImplTraits;
template <class C, class... A>
struct ImplTraits<void (C::*)(A...)> {
    using Target = C;
};

// Posts Impl of target with its arguments, kept as its parameter types in
// the queue's record.  The call is bound to the first target posted for:
// every target is a part of the one bridge.
template <auto Impl, class... U>
void Post(GfxActionQueue& queue, typename ImplTraits<decltype(Impl)>::Target* target, const char* name, U&&... values)
{
    static typename ImplTraits<decltype(Impl)>::Target* const first = target;
    BoundCall call(first, Impl, name, std::forward<U>(values)...);
    queue.Post(call);
}

}  // namespace GfxPostedCall
