#pragma once
// A static multicast event of the impact system, raised on the logic thread
// and heard by the views.  Raising with no subscriber costs a test and
// nothing more.  A handler may subscribe or unsubscribe (itself or another)
// from inside a raise: the raise walks the list it found, skips a handler
// unsubscribed meanwhile, and keeps the running handler alive until it
// returns.  A subscription ends when its handle is dropped, so a view that
// holds the handle as a member is never called after it is gone.  A handler
// that throws is logged and the others still run.

#include <cstddef>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/LogSystem.h"

template <class... Args>
class ImpactEvent {
    struct Slot {
        explicit Slot(MyAction<Args...>&& handler)
            : Handler(std::move(handler))
        { }
        MyAction<Args...> Handler;
        bool Alive = true;
    };
    using SlotList = std::vector<std::shared_ptr<Slot>>;
    // Copy on write: a raise under way keeps the list it started with.
    struct State {
        std::shared_ptr<const SlotList> Slots = std::make_shared<const SlotList>();

        void Remove(const std::shared_ptr<Slot>& slot)
        {
            slot->Alive = false;
            auto next = std::make_shared<SlotList>(*Slots);
            std::erase(*next, slot);
            Slots = std::move(next);
        }
    };

public:
    // The handle of one subscription; dropping it unsubscribes.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept
            : m_State(std::move(other.m_State))
            , m_Slot(std::move(other.m_Slot))
        { }
        Subscription& operator=(Subscription&& other) noexcept
        {
            if (this != &other) {
                Unsubscribe();
                m_State = std::move(other.m_State);
                m_Slot = std::move(other.m_Slot);
            }
            return *this;
        }
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription() { Unsubscribe(); }

        void Unsubscribe()
        {
            std::shared_ptr<State> state = m_State.lock();
            std::shared_ptr<Slot> slot = m_Slot.lock();
            m_State.reset();
            m_Slot.reset();
            if (state && slot && slot->Alive)
                state->Remove(slot);
        }
        bool IsSubscribed() const
        {
            std::shared_ptr<Slot> slot = m_Slot.lock();
            return slot && slot->Alive && !m_State.expired();
        }

    private:
        friend class ImpactEvent;
        std::weak_ptr<State> m_State;
        std::weak_ptr<Slot> m_Slot;
    };

    explicit ImpactEvent(const char* name)
        : m_Name(name)
    { }
    ImpactEvent(const ImpactEvent&) = delete;
    ImpactEvent& operator=(const ImpactEvent&) = delete;

    [[nodiscard]] Subscription Subscribe(MyAction<Args...> handler)
    {
        Subscription subscription;
        if (handler.IsEmpty())
            return subscription;
        auto slot = std::make_shared<Slot>(std::move(handler));
        auto next = std::make_shared<SlotList>(*m_State->Slots);
        next->push_back(slot);
        m_State->Slots = std::move(next);
        subscription.m_State = m_State;
        subscription.m_Slot = slot;
        return subscription;
    }

    bool HasSubscribers() const { return !m_State->Slots->empty(); }
    std::size_t SubscriberCount() const { return m_State->Slots->size(); }

    void Raise(Args... args) const
    {
        if (m_State->Slots->empty())
            return;
        const std::shared_ptr<const SlotList> slots = m_State->Slots;
        for (const std::shared_ptr<Slot>& slot : *slots) {
            if (!slot->Alive)
                continue;
            try {
                slot->Handler.Invoke(args...);
            } catch (const std::exception& e) {
                Boundary::LogCaught(e, "Impact event {0}: a handler failed: {1}\n{2}", m_Name);
            }
        }
    }

private:
    const char* m_Name;
    std::shared_ptr<State> m_State = std::make_shared<State>();
};
