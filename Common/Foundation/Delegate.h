#pragma once
// The program's own delegates.
//
//   MyAction<A1, ..., An>     no result (n = 0..12, or 14)
//   MyFunc<A1, [A2,] R>       a result, the result type last
//
// A delegate holds one or more callables (combined with +=, removed with -=,
// called in the order they were combined), can be called with typed
// arguments or with an argument array whose count and types are checked, and
// describes its method and target for log lines.

#include <any>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/ObjectArray.h"

// Type-erased view of a delegate: what an action queue needs to run and log it.
class IDelegate {
public:
    virtual ~IDelegate() = default;
    // Calls with boxed arguments; a count or type mismatch raises ArgumentException.
    virtual std::any DynamicInvoke(const ObjectArray& args) const = 0;
    virtual int ParameterCount() const = 0;
    virtual std::string MethodText() const = 0;
    virtual bool HasTarget() const = 0;
    virtual std::string TargetText() const = 0;
};

namespace detail {
std::string DemangledName(const std::type_info& type);
std::uint64_t NextDelegateKey();

// A call running on this thread through a delegate that keeps its one
// callable in place.  The calls of a thread form a chain, innermost first,
// so that a delegate destroyed by the callable it runs can hand that
// callable to the outermost of its calls, which frees it when it returns.
struct DelegateCallFrame {
    const void* m_List = nullptr;  // the delegate's callables; null once they are gone
    DelegateCallFrame* m_Outer = nullptr;
};
void PushDelegateCall(DelegateCallFrame& frame) noexcept;
void PopDelegateCall(DelegateCallFrame& frame) noexcept;
DelegateCallFrame* InnermostDelegateCall() noexcept;

template <class T>
T UnboxArgument(const ObjectArray& args, std::size_t index)
{
    using D = std::remove_cvref_t<T>;
    const std::any& value = args[index];
    if constexpr (std::is_same_v<D, std::any>) {
        return value;
    } else {
        if (const D* typed = std::any_cast<D>(&value))
            return *typed;
        if constexpr (std::is_pointer_v<D> || std::is_same_v<D, std::nullptr_t>) {
            if (!value.has_value())
                return D{};
        }
        throw ArgumentException("Object of type '" +
                                (value.has_value() ? DemangledName(value.type()) : std::string("null")) +
                                "' cannot be converted to type '" + DemangledName(typeid(D)) + "' (argument " +
                                std::to_string(index) + ").");
    }
}
}

template <class R, class... Args>
class Delegate final : public IDelegate {
public:
    using Function = std::function<R(Args...)>;
    using Result = R;

    Delegate() = default;
    Delegate(std::nullptr_t) { }

    // A free function, lambda or other callable. Copies of the delegate
    // compare equal for removal; two separately made lambdas do not.
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
        Delegate(F&& callable)  // NOLINT(bugprone-forwarding-reference-overload): the constraint leaves out Delegate
    {
        using D = std::remove_cvref_t<F>;
        Entry entry;
        if constexpr (std::is_pointer_v<D> && std::is_function_v<std::remove_pointer_t<D>>) {
            entry.m_Key = reinterpret_cast<std::uintptr_t>(callable);
        } else {
            entry.m_Key = detail::NextDelegateKey();
        }
        entry.m_CallableType = &typeid(D);
        // A small callable without state of its own is called through a copy
        // of it, which nothing can free while it runs; copying it allocates
        // nothing (std::function keeps it inside itself).
        entry.m_CallsACopy = std::is_trivially_copyable_v<D> && sizeof(D) <= 2 * sizeof(void*) &&
                             alignof(D) <= alignof(void*) && std::is_invocable_r_v<R, const D&, Args...>;
        entry.m_Function = Function(std::forward<F>(callable));
        m_Entries.SetFirst(std::move(entry));
    }

    // An instance method bound to its target. The method name is for log lines.
    template <class C, class M>
    static Delegate Bind(C* target, M method, const char* methodName = nullptr)
    {
        static_assert(std::is_member_function_pointer_v<M>);
        Delegate d;
        Entry entry;
        entry.m_Target = target;
        entry.m_TargetType = &typeid(C);
        entry.m_CallableType = &typeid(M);
        entry.m_MethodName = methodName;
        unsigned char bytes[sizeof(M)];
        std::memcpy(bytes, &method, sizeof(M));
        std::uint64_t key = 1469598103934665603ull;
        for (unsigned char b : bytes)
            key = (key ^ b) * 1099511628211ull;
        entry.m_Key = key;
        entry.m_Function = [target, method](Args... args) -> R {
            return (target->*method)(std::forward<Args>(args)...);
        };
        d.m_Entries.SetFirst(std::move(entry));
        return d;
    }

    explicit operator bool() const { return !m_Entries.empty(); }
    bool IsEmpty() const { return m_Entries.empty(); }
    std::size_t Count() const { return m_Entries.size(); }

    // Calls every callable in order; the result is the last one's.  A
    // callable may change or clear the delegate it was called through: the
    // call goes on over the callables the delegate held when it began, and
    // none of them is freed before the call returns, even when the callable
    // destroys the delegate itself (its owner).
    R operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }
    R Invoke(Args... args) const
    {
        if (m_Entries.empty())
            throw InvalidOperationException("Delegate is empty.");
        return m_Entries.Call(std::forward<Args>(args)...);
    }
    // For optional hooks: an empty delegate does nothing instead of throwing.
    void InvokeIfAny(Args... args) const requires std::is_void_v<R>
    {
        if (!m_Entries.empty())
            Invoke(std::forward<Args>(args)...);
    }
    // For optional queries: an empty delegate answers `fallback`.
    template <class Fallback>
    R InvokeOr(Fallback&& fallback, Args... args) const requires(!std::is_void_v<R>)
    {
        if (m_Entries.empty())
            return R(std::forward<Fallback>(fallback));
        return Invoke(std::forward<Args>(args)...);
    }

    std::any DynamicInvoke(const ObjectArray& args) const override
    {
        if (args.size() != sizeof...(Args))
            throw ArgumentException("Parameter count mismatch: " + MethodText() + " takes " +
                                    std::to_string(sizeof...(Args)) + ", got " + std::to_string(args.size()) + ".");
        return InvokeUnboxed(args, std::index_sequence_for<Args...>{});
    }

    int ParameterCount() const override { return int(sizeof...(Args)); }

    std::string MethodText() const override
    {
        if (m_Entries.empty())
            return "(none)";
        const Entry& e = m_Entries.back();
        std::string text;
        if (e.m_TargetType)
            text = detail::DemangledName(*e.m_TargetType) + "::" + (e.m_MethodName ? e.m_MethodName : "method");
        else
            text = detail::DemangledName(*e.m_CallableType);
        text += " ";
        text += detail::DemangledName(typeid(R(Args...)));
        return text;
    }

    bool HasTarget() const override { return !m_Entries.empty() && m_Entries.back().m_Target != nullptr; }
    const void* Target() const { return m_Entries.empty() ? nullptr : m_Entries.back().m_Target; }
    std::string TargetText() const override
    {
        if (!HasTarget())
            return {};
        return detail::DemangledName(*m_Entries.back().m_TargetType);
    }

    Delegate& operator+=(const Delegate& other)
    {
        m_Entries.Append(other.m_Entries);
        return *this;
    }
    // Removes the last occurrence of other's callables, as a multicast removal does.
    Delegate& operator-=(const Delegate& other)
    {
        if (other.m_Entries.empty() || other.m_Entries.size() > m_Entries.size())
            return *this;
        const std::size_t len = other.m_Entries.size();
        for (std::size_t start = m_Entries.size() - len + 1; start-- > 0;) {
            bool same = true;
            for (std::size_t i = 0; i < len && same; ++i)
                same = m_Entries[start + i].SameAs(other.m_Entries[i]);
            if (same) {
                m_Entries.Erase(start, len);
                break;
            }
        }
        return *this;
    }
    friend Delegate operator+(Delegate a, const Delegate& b) { return a += b; }
    friend Delegate operator-(Delegate a, const Delegate& b) { return a -= b; }

    // Same callables in the same order.
    bool operator==(const Delegate& other) const
    {
        if (m_Entries.size() != other.m_Entries.size())
            return false;
        for (std::size_t i = 0; i < m_Entries.size(); ++i)
            if (!m_Entries[i].SameAs(other.m_Entries[i]))
                return false;
        return true;
    }
    bool operator==(std::nullptr_t) const { return m_Entries.empty(); }

private:
    struct Entry {
        Function m_Function;
        const void* m_Target = nullptr;
        const std::type_info* m_TargetType = nullptr;
        const std::type_info* m_CallableType = nullptr;
        const char* m_MethodName = nullptr;
        std::uint64_t m_Key = 0;
        bool m_CallsACopy = false;
        bool SameAs(const Entry& o) const { return m_Key == o.m_Key && m_Target == o.m_Target; }
    };

    // The callables in order.  Most delegates hold one, which is kept in
    // place, so that making, moving and freeing such a delegate allocates
    // nothing beyond what its std::function needs; two or more live in a
    // shared list that is never changed while anyone holds it (a call holds
    // it, so does a copy of the delegate: a change then makes a new list), so
    // calling a delegate allocates nothing.  While a call runs through the
    // entry kept in place, a change retires that entry instead of freeing it
    // and keeps the new entries in a list, so the running callable and its
    // storage stay as they were until the outermost call returns; destroyed
    // meanwhile, it hands them to the outermost call on its thread.  A call
    // allocates nothing on any of these paths.
    class EntryList {
    public:
        EntryList() = default;
        EntryList(const EntryList& other)
            : m_One(other.m_One)
            , m_Many(other.m_Many)
        { }
        EntryList& operator=(const EntryList& other)
        {
            if (this != &other) {
                std::optional<Entry> one = other.m_One;
                Take(std::move(one), other.m_Many);
            }
            return *this;
        }
        // A moved-from list is empty (an engaged optional would keep a moved-from entry).
        EntryList(EntryList&& other) noexcept
            : m_One(std::move(other.m_One))
            , m_Many(std::move(other.m_Many))
        {
            other.Reset();
        }
        EntryList& operator=(EntryList&& other) noexcept
        {
            if (this != &other) {
                std::optional<Entry> one = std::move(other.m_One);
                std::shared_ptr<std::vector<Entry>> many = std::move(other.m_Many);
                other.Reset();
                Take(std::move(one), std::move(many));
            }
            return *this;
        }
        ~EntryList()
        {
            if (m_Calling.load() > 0)
                HandToRunningCall();
        }

        bool empty() const { return !m_One && !m_Many; }
        std::size_t size() const { return m_One ? 1 : (m_Many ? m_Many->size() : 0); }
        const Entry* begin() const { return m_One ? &*m_One : (m_Many ? m_Many->data() : nullptr); }
        const Entry* end() const { return begin() + size(); }
        const Entry& operator[](std::size_t index) const { return begin()[index]; }
        const Entry& back() const { return end()[-1]; }

        // Calls every entry; the list is not empty.
        R Call(Args... args) const
        {
            if (m_One) {
                if (m_One->m_CallsACopy) {
                    const Function copy = m_One->m_Function;
                    return copy(std::forward<Args>(args)...);
                }
                CallGuard guard(*this);
                return m_One->m_Function(std::forward<Args>(args)...);
            }
            const std::shared_ptr<std::vector<Entry>> held = m_Many;
            const std::vector<Entry>& entries = *held;
            const std::size_t n = entries.size();
            for (std::size_t i = 0; i + 1 < n; ++i)
                entries[i].m_Function(args...);
            return entries[n - 1].m_Function(std::forward<Args>(args)...);
        }

        // The first entry of a list that is empty (a new delegate's callable).
        void SetFirst(Entry entry) { m_One.emplace(std::move(entry)); }
        // Appends a copy of other's entries (other may be this list).  On a
        // failure the list is as it was.
        void Append(const EntryList& other)
        {
            if (other.empty())
                return;
            if (m_Many && m_Many.use_count() == 1 && &other != this) {
                // Room first: copying the entries in at the end then either
                // completes or leaves the list as it was.
                m_Many->reserve(m_Many->size() + other.size());
                m_Many->insert(m_Many->end(), other.begin(), other.end());
                return;
            }
            std::vector<Entry> all;
            all.reserve(size() + other.size());
            all.insert(all.end(), begin(), end());
            all.insert(all.end(), other.begin(), other.end());
            Assign(std::move(all));
        }
        void Erase(std::size_t start, std::size_t count)
        {
            if (count == 0)
                return;
            if (m_One) {
                RetireOne();
                return;
            }
            if (m_Many.use_count() == 1) {
                m_Many->erase(m_Many->begin() + std::ptrdiff_t(start),
                              m_Many->begin() + std::ptrdiff_t(start + count));
                if (m_Many->empty()) {
                    m_Many.reset();
                } else if (m_Many->size() == 1 && m_Calling == 0) {
                    m_One.emplace(std::move(m_Many->front()));
                    m_Many.reset();
                }
                return;
            }
            std::vector<Entry> rest;
            rest.reserve(m_Many->size() - count);
            rest.insert(rest.end(), m_Many->begin(), m_Many->begin() + std::ptrdiff_t(start));
            rest.insert(rest.end(), m_Many->begin() + std::ptrdiff_t(start + count), m_Many->end());
            Assign(std::move(rest));
        }

    private:
        // Counts the calls running through the entry kept in place; the
        // outermost one frees what changes retired meanwhile.  Several
        // threads may call one delegate at once (a call changes nothing
        // else), so the count is atomic; changes still come from one thread.
        // Each is a frame of its thread's chain of calls; a list destroyed
        // while calling leaves its entries to the outermost frame on it.
        class CallGuard : public detail::DelegateCallFrame {
        public:
            explicit CallGuard(const EntryList& list)
            {
                m_List = &list;
                ++list.m_Calling;
                detail::PushDelegateCall(*this);
            }
            ~CallGuard()
            {
                detail::PopDelegateCall(*this);
                if (m_List == nullptr)
                    return;  // the list is gone; what it left here goes with this frame
                const EntryList& list = *static_cast<const EntryList*>(m_List);
                if (--list.m_Calling == 0 && !list.m_Retired.empty())
                    list.m_Retired.clear();
            }
            CallGuard(const CallGuard&) = delete;
            CallGuard& operator=(const CallGuard&) = delete;

        private:
            friend class EntryList;
            std::optional<Entry> m_LeftOne;
            std::vector<Entry> m_LeftRetired;
        };

        // The list is destroyed by a callable it runs: the calls through it
        // on this thread no longer touch it, and the outermost one keeps its
        // entries until it returns.  (A call on another thread cannot be
        // kept: destroying a delegate while another thread calls it is a
        // caller's race.)
        void HandToRunningCall() noexcept
        {
            CallGuard* outermost = nullptr;
            for (detail::DelegateCallFrame* frame = detail::InnermostDelegateCall(); frame != nullptr;
                 frame = frame->m_Outer) {
                if (frame->m_List == this) {
                    frame->m_List = nullptr;
                    // Only this list's own calls name it, so the frame is its guard.
                    outermost = static_cast<CallGuard*>(frame);
                }
            }
            if (outermost == nullptr)
                return;
            if (m_One) {
                outermost->m_LeftOne.emplace(std::move(*m_One));
                m_One.reset();
            }
            outermost->m_LeftRetired = std::move(m_Retired);
        }

        void Reset() noexcept
        {
            RetireOne();
            m_Many.reset();
        }
        // Drops the entry kept in place, or keeps it until the running call returns.
        void RetireOne() noexcept
        {
            if (!m_One)
                return;
            if (m_Calling > 0)
                m_Retired.push_back(std::move(*m_One));
            m_One.reset();
        }
        void Take(std::optional<Entry> one, std::shared_ptr<std::vector<Entry>> many)
        {
            RetireOne();
            m_Many = std::move(many);
            if (one) {
                if (m_Calling > 0)
                    m_Many = std::make_shared<std::vector<Entry>>(1, std::move(*one));
                else
                    m_One.emplace(std::move(*one));
            }
        }
        // Keeps the invariant: one entry in place (unless a call runs through
        // that place), none or two and more in the shared list.
        void Assign(std::vector<Entry> all)
        {
            if (all.empty()) {
                Reset();
                return;
            }
            if (all.size() > 1 || m_Calling > 0) {
                // The new list first: a failed allocation leaves this one as it was.
                std::shared_ptr<std::vector<Entry>> many = std::make_shared<std::vector<Entry>>(std::move(all));
                RetireOne();
                m_Many = std::move(many);
                return;
            }
            RetireOne();
            m_Many.reset();
            m_One.emplace(std::move(all.front()));
        }

        std::optional<Entry> m_One;
        std::shared_ptr<std::vector<Entry>> m_Many;
        mutable std::atomic<unsigned> m_Calling{0};
        mutable std::vector<Entry> m_Retired;
    };

    template <std::size_t... I>
    std::any InvokeUnboxed(const ObjectArray& args, std::index_sequence<I...>) const
    {
        if constexpr (std::is_void_v<R>) {
            Invoke(detail::UnboxArgument<Args>(args, I)...);
            return {};
        } else {
            return std::any(Invoke(detail::UnboxArgument<Args>(args, I)...));
        }
    }

    EntryList m_Entries;
};

template <class... Args>
using MyAction = Delegate<void, Args...>;

namespace detail {
template <class... T>
struct FuncOf;
template <class R>
struct FuncOf<R> {
    using type = Delegate<R>;
};
template <class A1, class R>
struct FuncOf<A1, R> {
    using type = Delegate<R, A1>;
};
template <class A1, class A2, class R>
struct FuncOf<A1, A2, R> {
    using type = Delegate<R, A1, A2>;
};
template <class A1, class A2, class A3, class R>
struct FuncOf<A1, A2, A3, R> {
    using type = Delegate<R, A1, A2, A3>;
};
}

// MyFunc<A1, R>, MyFunc<A1, A2, R>: the result type comes last.
template <class... T>
using MyFunc = typename detail::FuncOf<T...>::type;

using MyClientThreadEventDelegate = MyAction<>;
