#pragma once
// One skill input of the main thread, as the logic thread receives it: a
// press (push) or a release (break) of a character's skill slot, or of the
// weapon in one of a robot's equipment slots.  The bridge fills it from the
// scene object's record, so every id is a logic id.

#include <cstdint>
#include <string>
#include <string_view>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GfxLogicBridge/SkillCategory.h"

struct SkillPress {
    enum class Action : std::int32_t {
        Push = 0,
        Break = 1,
    };
    // No equipment slot: the character's own skill of Category.
    static constexpr int c_NoSlot = -1;

    Action Kind = Action::Push;
    // The character, or the robot that holds the equipment slot.
    int ObjectId = -1;
    SkillCategory Category = SkillCategory::kNone;
    int EquipSlot = c_NoSlot;
    // Where a pushed skill aims; zero for a button without a target.
    ScriptRuntime::Vector3 Target;

    bool IsPush() const { return Kind == Action::Push; }
    bool IsEquipment() const { return EquipSlot != c_NoSlot; }

    static SkillPress Skill(Action kind, int objectId, SkillCategory category,
                            const ScriptRuntime::Vector3& target = ScriptRuntime::Vector3())
    {
        SkillPress press;
        press.Kind = kind;
        press.ObjectId = objectId;
        press.Category = category;
        press.Target = target;
        return press;
    }
    static SkillPress Equipment(Action kind, int robotId, int slot)
    {
        SkillPress press;
        press.Kind = kind;
        press.ObjectId = robotId;
        press.EquipSlot = slot;
        return press;
    }
};

// "push 7 kSkillA at 1 2 3", "break 7 slot 3".
void AppendFormatted(std::string& out, const SkillPress& press, std::string_view spec);
