#pragma once
// The skill slot that input and the skill records use, and how skill input
// is given.

#include <cstdint>

enum class SkillCategory : std::int32_t {
    kNone = 0,
    kAttack = 1,
    kSkillA = 2,
    kSkillB = 3,
    kSkillC = 4,
    kSkillD = 5,
    kSkillQ = 6,
    kSkillE = 7,
    kRoll = 8,
    kHold = 9,
    kEx = 10,
    kFlashAttack = 11,
    kCombat2Idle = 12,
    kBeCool = 13,
    kExPvp = 14,
    kBlock = 15,
};

enum class SkillControlMode : std::int32_t {
    kJoystick = 0,
    kTouch = 1,
};
