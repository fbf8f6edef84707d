#pragma once
// The base of the graphic skill triggers: Clone is the derived class's copy
// constructor, which copies the loaded parameters; what a trigger holds
// while its skill runs sits in its run-state record (TrigerRunState.h),
// which a copy starts fresh.

#include <memory>

#include "SkillSystem/AbstractSkillTriger.h"

template <class T>
class GfxSkillTriger : public AbstractSkillTriger {
public:
    std::unique_ptr<ISkillTriger> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }

protected:
    using AbstractSkillTriger::Load;
};
