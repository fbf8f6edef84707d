/*
 * Turns skill enumerators into text for logs, falling back to the bare number when a value has no
 * name.
 */
#include "GfxLogicBridge/IGameLogicNotification.h"

#include <array>

namespace {
// The position is the enumerator's value, so 2 gives "kSkillA". Entries must follow the enum's
// order, and a short list would leave null pointers at the end.
constexpr std::array<const char*, 16> kCategoryNames = {
    "kNone", "kAttack", "kSkillA", "kSkillB",      "kSkillC",      "kSkillD", "kSkillQ", "kSkillE",
    "kRoll", "kHold",   "kEx",     "kFlashAttack", "kCombat2Idle", "kBeCool", "kExPvp",  "kBlock",
};
}

std::string ToString(SkillCategory category)
{
    const auto value = static_cast<std::int32_t>(category);
    // Both bounds matter: -1 and 16 come out as "-1" and "16".
    if (value >= 0 && value < static_cast<std::int32_t>(kCategoryNames.size()))
        return kCategoryNames[static_cast<std::size_t>(value)];
    return std::to_string(value);
}

std::string ToString(SkillControlMode mode)
{
    switch (mode) {
    case SkillControlMode::kJoystick:
        return "kJoystick";
    case SkillControlMode::kTouch:
        return "kTouch";
    }
    return std::to_string(static_cast<std::int32_t>(mode));
}

void AppendFormatted(std::string& out, SkillCategory value, std::string_view) { out += ToString(value); }

void AppendFormatted(std::string& out, SkillControlMode value, std::string_view) { out += ToString(value); }
