#pragma once
// The base of the graphic skill triggers: Clone copies the loaded
// parameters of the derived class (its copy constructor) and then clears
// the copy's run state through its Reset.

#include <memory>

#include "SkillSystem/AbstractSkillTriger.h"

template <class T>
class GfxSkillTriger : public AbstractSkillTriger {
public:
    std::unique_ptr<ISkillTriger> Clone() const override
    {
        auto copy = std::make_unique<T>(static_cast<const T&>(*this));
        copy->Reset();
        return copy;
    }

protected:
    using AbstractSkillTriger::Load;
};
