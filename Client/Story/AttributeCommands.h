#pragma once
// The story commands that set a character's attributes directly: the camp
// of an NPC named by its unit id, and the hit points, energy or rage of any
// character named by its object id.

#include <cstdint>

#include "StorySystem/SimpleStoryCommandBase.h"
#include "StorySystem/StoryValue.h"

using AttributeParams = StoryValueParam<std::int32_t, std::int32_t>;

// setcamp(unit id, camp id): the first NPC with the unit id, its controller
// chain, and the camp its view shows.
class SetCampCommand final : public SimpleStoryCommandBase<SetCampCommand, AttributeParams> {
protected:
    void ResetState() override { }
    bool ExecCommand(StoryInstance& instance, AttributeParams& params, std::int64_t delta) override;
};

// sethp(object id, value): exactly the value, not clamped.
class SetHpCommand final : public SimpleStoryCommandBase<SetHpCommand, AttributeParams> {
protected:
    bool ExecCommand(StoryInstance& instance, AttributeParams& params, std::int64_t delta) override;
};

// setenergy(object id, value): clamped to 0 .. EnergyMax.
class SetEnergyCommand final : public SimpleStoryCommandBase<SetEnergyCommand, AttributeParams> {
protected:
    bool ExecCommand(StoryInstance& instance, AttributeParams& params, std::int64_t delta) override;
};

// setrage(object id, value): clamped to 0 .. RageMax.
class SetRageCommand final : public SimpleStoryCommandBase<SetRageCommand, AttributeParams> {
protected:
    bool ExecCommand(StoryInstance& instance, AttributeParams& params, std::int64_t delta) override;
};
