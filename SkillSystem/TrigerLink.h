#pragma once
// How a handler that a trigger leaves on another object (a hook on the
// caster's record, the handlers of a pooled collider) reaches the trigger:
// through a weak link that the trigger cuts when it goes, so that a call
// after that reaches nothing.  The link is made when the trigger's run first
// hands it out; a copy of the trigger (Clone) starts without one and hands
// out its own, so the trigger's copy constructor stays the default:
//
//   TrigerLink<ParryCheckTrigger> m_Link;
//   auto link = m_Link.HandOut(*this);
//   hook = [link](...) { if (ParryCheckTrigger* self = TrigerLink<ParryCheckTrigger>::Reach(link)) ... };

#include <memory>

template <class Triger>
class TrigerLink {
public:
    using Handle = std::weak_ptr<Triger* const>;

    TrigerLink() = default;
    // The copy belongs to another trigger: it hands out a link of its own.
    TrigerLink(const TrigerLink&) noexcept { }
    TrigerLink& operator=(const TrigerLink&) = delete;
    ~TrigerLink()
    {
        if (m_Slot)
            *m_Slot = nullptr;
    }

    // The link to owner, made on the first call; later calls hand out the same one.
    Handle HandOut(Triger& owner)
    {
        if (!m_Slot)
            m_Slot = std::make_shared<Triger*>(&owner);
        return m_Slot;
    }
    // The trigger behind a handed-out link, or null once it is gone.
    static Triger* Reach(const Handle& link)
    {
        const auto slot = link.lock();
        return slot ? *slot : nullptr;
    }

private:
    std::shared_ptr<Triger*> m_Slot;
};
