#pragma once
// A call handed to another thread's action queue with its arguments kept as
// their own types, so that a queue can store it in one of its pooled records
// instead of binding a delegate and boxing each argument.
//
// A poster builds the call on its stack (BoundCall: a method of a target,
// InlineCall: a small callable) and passes it to IActionQueue::QueueCall,
// which either places a copy of it in a record's room (PlaceIn) or, where a
// queue keeps delegates with boxed arguments, posts it as those (AsDelegate
// and BoxedArguments give exactly what binding the method and boxing the
// values as its parameter types did).  A text argument is copied into one of
// the record's text buffers, a long one into a buffer from the queue's spares
// (PostedTextBuffers), so a steady stream of calls allocates nothing for its texts.
//
// A call only views its text arguments until it is posted: build it and post
// it in one go, from values that outlive the post (a posting function's own
// parameters), never from a temporary made in the statement that builds it.

#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ObjectArray.h"

// Spare text buffers of a queue's records, shared by them all.  A record
// keeps only texts that fit in a string's own room; a longer text gets a
// buffer from here when it is placed, and the buffer comes back here when the
// call has run.  So the buffers kept are about as many as there are long
// texts waiting in the queue at once, whichever records carry them, and a
// record made new (after its pool was trimmed) needs no buffer of its own.
// Any thread takes and gives; neither ever waits (while another thread is
// at the spares, a buffer is allocated or freed instead).
class PostedTextBuffers {
public:
    // The least room of a buffer made here, and the most a kept one may have.
    static constexpr std::size_t c_MinCapacity = 63;
    static constexpr std::size_t c_MaxCapacity = 256;

    PostedTextBuffers() = default;
    PostedTextBuffers(const PostedTextBuffers&) = delete;
    PostedTextBuffers& operator=(const PostedTextBuffers&) = delete;

    // Whether text has a buffer of its own, beyond a string's own room.
    static bool HasOwnBuffer(const std::string& text) noexcept { return text.capacity() > std::string().capacity(); }
    // Gives the empty buffer room for size chars: a spare when there is one,
    // otherwise new room of at least c_MinCapacity.
    void Fit(std::string& buffer, std::size_t size);
    // Takes the buffer of a text that has been used, if it has one of its
    // own that is worth keeping (it is freed when it is larger); the text
    // is left empty.
    void Keep(std::string& text) noexcept;
    // Spare buffers (a momentary value).
    std::int32_t Count() const;
    // Frees the spares beyond the first most.
    void TrimTo(std::size_t most);

private:
    mutable std::mutex m_Lock;
    std::vector<std::string> m_Spares;
};

// Where a queue record can hold one call: raw bytes (aligned for any
// fundamental type), text buffers that outlive the call, and the spare
// buffers of long texts (none: a text grows its buffer itself).
struct PostedCallRoom {
    void* Bytes = nullptr;
    std::size_t Size = 0;
    std::string* Texts = nullptr;
    std::size_t TextCount = 0;
    PostedTextBuffers* Spares = nullptr;
};

class PostedCall {
public:
    virtual ~PostedCall() = default;
    // Makes the call (the queue's owning thread, once).
    virtual void Run() = 0;
    // Places a copy of the call in room, moving the values out of this one
    // and copying its texts into room's text buffers; null (and nothing
    // placed or moved) when it does not fit.
    virtual PostedCall* PlaceIn(const PostedCallRoom& room) = 0;
    // The call as a delegate and its arguments boxed as the parameter types
    // (the values are moved out): for queues that keep calls that way.
    virtual std::shared_ptr<const IDelegate> AsDelegate() const = 0;
    virtual ObjectArray BoxedArguments() = 0;
    // As the delegate describes itself in log lines.
    virtual std::string MethodText() const = 0;
    virtual bool HasTarget() const = 0;
    virtual std::string TargetText() const = 0;

protected:
    PostedCall() = default;
    PostedCall(const PostedCall&) = default;
    PostedCall& operator=(const PostedCall&) = default;
};

namespace detail {
// One argument of a posted call, stored as its parameter type D.
template <class D>
class PostedArgument {
public:
    static constexpr std::size_t c_Texts = 0;

    // The constraint keeps moves of an argument on its move constructor.
    template <class U>
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload)
    requires(!std::is_same_v<std::remove_cvref_t<U>, PostedArgument>) explicit PostedArgument(U&& value)
        : m_Value(std::forward<U>(value))
    { }
    PostedArgument(PostedArgument&& other) noexcept(std::is_nothrow_move_constructible_v<D>) = default;

    PostedArgument Place(const PostedCallRoom&, std::size_t) { return PostedArgument(std::move(m_Value)); }
    D&& Take() { return std::move(m_Value); }
    std::any Box()
    {
        if constexpr (std::is_same_v<D, std::any>)
            return std::any(std::move(m_Value));
        else
            return std::any(std::in_place_type<D>, std::move(m_Value));
    }

private:
    D m_Value;
};

// A text: a view of the poster's own text while the call is built (it
// lives until the post returns: a string, a literal, a view), then the
// record's kept buffer it was copied into, which the callee gets as it is
// (a parameter taken by value makes its own copy, as an unboxed argument did).
template <>
class PostedArgument<std::string> {
public:
    static constexpr std::size_t c_Texts = 1;

    template <class U>
    requires std::is_convertible_v<const U&, std::string_view>
    explicit PostedArgument(const U& text)
        : m_Source(text)
    { }
    PostedArgument(PostedArgument&&) noexcept = default;

    // Copies the text into the text-th buffer of room.
    PostedArgument Place(const PostedCallRoom& room, std::size_t text)
    {
        std::string* buffer = room.Texts + text;
        if (m_Source.size() > buffer->capacity() && room.Spares)
            room.Spares->Fit(*buffer, m_Source.size());
        buffer->assign(m_Source);
        PostedArgument placed;
        placed.m_Kept = buffer;
        return placed;
    }
    // Placed calls only.
    const std::string& Take() { return *m_Kept; }
    std::any Box() { return std::any(std::in_place_type<std::string>, m_Source); }

private:
    PostedArgument() = default;

    std::string_view m_Source;
    std::string* m_Kept = nullptr;
};

template <class... D>
constexpr std::size_t PostedTextCount()
{
    return (std::size_t(0) + ... + PostedArgument<D>::c_Texts);
}

// The index of each text argument among the texts, in parameter order.
template <class... D, std::size_t... I>
constexpr std::size_t PostedTextIndex(std::size_t argument, std::index_sequence<I...>)
{
    std::size_t texts = 0;
    ((I < argument ? (texts += PostedArgument<D>::c_Texts, 0) : 0), ...);
    return texts;
}
}

// A call of method on target with the values, each stored as its parameter
// type; the method's name is for log lines, as Delegate::Bind takes it.
template <class C, class... P>
class BoundCall final : public PostedCall {
public:
    using Method = void (C::*)(P...);

    template <class... U>
    BoundCall(C* target, Method method, const char* name, U&&... values)
        : m_Target(target)
        , m_Method(method)
        , m_Name(name)
        , m_Arguments(detail::PostedArgument<std::remove_cvref_t<P>>(std::forward<U>(values))...)
    {
        static_assert(sizeof...(P) == sizeof...(U), "every parameter needs a value");
    }
    BoundCall(BoundCall&&) = default;

    void Run() override
    {
        std::apply([this](auto&... argument) { (m_Target->*m_Method)(argument.Take()...); }, m_Arguments);
    }

    PostedCall* PlaceIn(const PostedCallRoom& room) override
    {
        constexpr std::size_t texts = detail::PostedTextCount<std::remove_cvref_t<P>...>();
        if (sizeof(BoundCall) > room.Size || alignof(BoundCall) > alignof(std::max_align_t) || texts > room.TextCount)
            return nullptr;
        return ::new (room.Bytes) BoundCall(*this, room, std::index_sequence_for<P...>{});
    }

    std::shared_ptr<const IDelegate> AsDelegate() const override
    {
        return std::make_shared<const Action>(Action::Bind(m_Target, m_Method, m_Name));
    }
    ObjectArray BoxedArguments() override
    {
        ObjectArray boxed;
        boxed.reserve(sizeof...(P));
        std::apply([&boxed](auto&... argument) { (boxed.push_back(argument.Box()), ...); }, m_Arguments);
        return boxed;
    }
    std::string MethodText() const override { return Action::Bind(m_Target, m_Method, m_Name).MethodText(); }
    bool HasTarget() const override { return m_Target != nullptr; }
    std::string TargetText() const override { return Action::Bind(m_Target, m_Method, m_Name).TargetText(); }

private:
    using Action = MyAction<std::remove_cvref_t<P>...>;

    template <std::size_t... I>
    BoundCall(BoundCall& from, const PostedCallRoom& room, std::index_sequence<I...>)
        : m_Target(from.m_Target)
        , m_Method(from.m_Method)
        , m_Name(from.m_Name)
        , m_Arguments(std::get<I>(from.m_Arguments)
                          .Place(room, detail::PostedTextIndex<std::remove_cvref_t<P>...>(
                                           I, std::index_sequence_for<P...>{}))...)
    { }

    C* m_Target;
    Method m_Method;
    const char* m_Name;
    std::tuple<detail::PostedArgument<std::remove_cvref_t<P>>...> m_Arguments;
};

template <class C, class... P, class... U>
BoundCall(C*, void (C::*)(P...), const char*, U&&...) -> BoundCall<C, P...>;

// A call of a delegate held by a shared pointer (no copy of it is made), with
// the values stored as its parameter types.
template <class... A>
class DelegateCall final : public PostedCall {
public:
    using Action = MyAction<A...>;

    template <class... U>
    explicit DelegateCall(std::shared_ptr<const Action> action, U&&... values)
        : m_Action(std::move(action))
        , m_Arguments(detail::PostedArgument<A>(std::forward<U>(values))...)
    {
        static_assert(sizeof...(A) == sizeof...(U), "every parameter needs a value");
    }

    void Run() override
    {
        std::apply([this](auto&... argument) { m_Action->Invoke(argument.Take()...); }, m_Arguments);
    }
    PostedCall* PlaceIn(const PostedCallRoom& room) override
    {
        constexpr std::size_t texts = detail::PostedTextCount<A...>();
        if (sizeof(DelegateCall) > room.Size || alignof(DelegateCall) > alignof(std::max_align_t) ||
            texts > room.TextCount)
            return nullptr;
        return ::new (room.Bytes) DelegateCall(*this, room, std::index_sequence_for<A...>{});
    }
    std::shared_ptr<const IDelegate> AsDelegate() const override { return m_Action; }
    ObjectArray BoxedArguments() override
    {
        ObjectArray boxed;
        boxed.reserve(sizeof...(A));
        std::apply([&boxed](auto&... argument) { (boxed.push_back(argument.Box()), ...); }, m_Arguments);
        return boxed;
    }
    std::string MethodText() const override { return m_Action->MethodText(); }
    bool HasTarget() const override { return m_Action->HasTarget(); }
    std::string TargetText() const override { return m_Action->TargetText(); }

private:
    template <std::size_t... I>
    DelegateCall(DelegateCall& from, const PostedCallRoom& room, std::index_sequence<I...>)
        : m_Action(std::move(from.m_Action))
        , m_Arguments(std::get<I>(from.m_Arguments)
                          .Place(room, detail::PostedTextIndex<A...>(I, std::index_sequence_for<A...>{}))...)
    { }

    std::shared_ptr<const Action> m_Action;
    std::tuple<detail::PostedArgument<A>...> m_Arguments;
};

// A callable without arguments, kept as it is (a lambda whose captures are
// plain values): posted as the MyAction<> it would have been made into.
template <class F>
class InlineCall final : public PostedCall {
public:
    explicit InlineCall(F callable)
        : m_Callable(std::move(callable))
    { }

    void Run() override { m_Callable(); }
    PostedCall* PlaceIn(const PostedCallRoom& room) override
    {
        if (sizeof(InlineCall) > room.Size || alignof(InlineCall) > alignof(std::max_align_t))
            return nullptr;
        return ::new (room.Bytes) InlineCall(std::move(m_Callable));
    }
    std::shared_ptr<const IDelegate> AsDelegate() const override
    {
        return std::make_shared<const MyAction<>>(MyAction<>(m_Callable));
    }
    ObjectArray BoxedArguments() override { return {}; }
    std::string MethodText() const override { return MyAction<>(m_Callable).MethodText(); }
    bool HasTarget() const override { return false; }
    std::string TargetText() const override { return {}; }

private:
    F m_Callable;
};
