#pragma once
// Clone for a plug-in family, from the plug-in's copy constructor: the
// compiler's copy takes every field the plug-in declares, so a new field is
// never left out of a clone.  A plug-in derives from
// ClonableWith<Itself, FamilyBase> and declares no copy of its own; what a
// clone must start fresh (the state of a run) sits in a FreshOnCopy record.
//
// The family base names what a clone does after the copy, as a protected
// PrepareClone() (a story command resets its run, a trigger does nothing).

#include <memory>
#include <utility>

template <class Derived, class Base>
class ClonableWith : public Base {
public:
    using Base::Base;

    auto Clone() const -> decltype(std::declval<const Base&>().Clone()) override
    {
        auto clone = std::make_unique<Derived>(static_cast<const Derived&>(*this));
        clone->PrepareClone();
        return clone;
    }
};

// Fields that a copy of their owner does not take: the copy starts with a
// default-constructed State, as a new owner has it.
template <class State>
class FreshOnCopy : protected State {
protected:
    FreshOnCopy() = default;
    FreshOnCopy(const FreshOnCopy&)
        : State()
    { }
    FreshOnCopy& operator=(const FreshOnCopy&) = delete;
    ~FreshOnCopy() = default;

    // The State a new owner has, in place of the one held.
    void RenewState() { static_cast<State&>(*this) = State(); }
};
