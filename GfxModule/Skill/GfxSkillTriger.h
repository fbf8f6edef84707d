#pragma once
// The base of the graphic skill triggers: Clone is the derived class's copy
// constructor, which copies the loaded parameters; what a trigger holds
// while its skill runs sits in its run-state record (TrigerRunState.h),
// which a copy starts fresh.

#include "Common/Foundation/ClonableWith.h"
#include "SkillSystem/AbstractSkillTriger.h"

template <class T>
class GfxSkillTriger : public ClonableWith<T, AbstractSkillTriger> {
protected:
    using AbstractSkillTriger::Load;
};
