#pragma once
// What each fighting unit of a battle did, as a host that runs the battle
// sees it from outside, so that a summary can say whether the battle was
// real: for every mecha and every combat NPC with an AI, when its birth
// ended, whether it acted (moved, started a skill or dealt damage) within
// c_ActWithinMs of game time after that, how many skills it started, and
// whether it stayed invincible for that long once born.  Logic thread only.

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"

class CharacterInfo;
class WorldSystem;

class BattleActivityTrace {
public:
    static constexpr std::int64_t c_ActWithinMs = 5000;
    // A move shorter than this is a correction, not a step.
    static constexpr float c_MoveDistance = 0.5f;
    // A unit still being born this long after it appeared counts as one
    // that never acted.
    static constexpr std::int64_t c_LongestBirthMs = 10000;

    // The sides the battle's units fight on: the blue and red camps, and
    // everything else (the stage's raiders).
    enum class Side { Blue, Red, Other };
    struct SideCounts {
        std::int32_t Units = 0;
        std::int32_t NeverActed = 0;
        std::int32_t InvincibleAfterBirth = 0;
    };

    // Forgets everything seen.
    void Start();
    // Looks at every unit of the world at game time now (server ms).  No
    // one can act before the battle starts (battleStart, server ms): a
    // unit's window opens at its birth's end or then, whichever is later.
    void Observe(WorldSystem& world, std::int64_t now, std::int64_t battleStart);

    // A unit counts as never acting when its window passed while it was
    // alive and had done nothing; one born too late for a whole window does
    // not count.
    SideCounts Counts(Side side) const;
    // The ids of the units that count as never acting, in id order.
    std::vector<std::int32_t> NeverActedIds() const;
    // Skills started by the mechas with ids in [first, last).
    std::int32_t SkillsStarted(std::int32_t first, std::int32_t last) const;

private:
    struct Unit {
        Side Where = Side::Other;
        bool Seen = false;
        std::int64_t SeenAt = 0;
        bool Born = false;
        std::int64_t BornAt = 0;
        ScriptRuntime::Vector3 BornPos;
        bool Acted = false;
        bool Late = false;  // its window passed while it was alive and idle
        bool EverVulnerable = false;
        bool Invincible = false;  // still invincible a whole window after its birth
        std::int32_t SkillsStarted = 0;
        std::int32_t LastSkillId = 0;
        float LastSkillStart = -1;
        std::int32_t LastDamage = 0;
        std::map<std::int32_t, std::int32_t> LastEquipSkill;
    };

    void Look(CharacterInfo& character, bool borning, bool invincible, std::int64_t now);
    static bool NotePrimarySkill(Unit& unit, CharacterInfo& character);
    static bool NoteEquipSkills(Unit& unit, CharacterInfo& character);

    // By id: looked at for every fighting unit on every tick of the battle.
    std::unordered_map<std::int32_t, Unit> m_Units;
    std::int64_t m_BattleStart = 0;
};
