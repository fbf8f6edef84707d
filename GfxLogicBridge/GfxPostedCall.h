#pragma once
// Posting a main-thread operation of the bridge for a later tick: the
// operation's delegate is bound once and shared by every post, and each
// value is boxed as the operation's parameter type.

#include <any>
#include <memory>
#include <type_traits>
#include <utility>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxActionQueue.h"

namespace GfxPostedCall {

// The delegate of a main-thread operation of target.
template <class C, class... A>
std::shared_ptr<const IDelegate> Bind(C* target, void (C::*method)(A...), const char* name)
{
    using Action = MyAction<std::remove_cvref_t<A>...>;
    return std::make_shared<const Action>(Action::Bind(target, method, name));
}

// A value boxed as the parameter type T; a value that is already boxed stays as it is.
template <class T, class U>
std::any BoxAs(U&& value)
{
    if constexpr (std::is_same_v<T, std::any>)
        return std::any(std::forward<U>(value));
    else
        return std::any(std::in_place_type<T>, std::forward<U>(value));
}

template <class M>
struct ImplTraits;
template <class C, class... A>
struct ImplTraits<void (C::*)(A...)> {
    using Target = C;
    template <class... U>
    static ObjectArray Box(U&&... values)
    {
        static_assert(sizeof...(A) == sizeof...(U), "every parameter needs a value");
        ObjectArray boxed;
        boxed.reserve(sizeof...(A));
        (boxed.push_back(BoxAs<std::remove_cvref_t<A>>(std::forward<U>(values))), ...);
        return boxed;
    }
};

// Posts Impl of target with its arguments.  The delegate is bound to the
// first target posted for: every target is a part of the one bridge.
template <auto Impl, class... U>
void Post(GfxActionQueue& queue, typename ImplTraits<decltype(Impl)>::Target* target, const char* name, U&&... values)
{
    static const std::shared_ptr<const IDelegate> action = Bind(target, Impl, name);
    queue.Post(action, ImplTraits<decltype(Impl)>::Box(std::forward<U>(values)...));
}

}  // namespace GfxPostedCall
