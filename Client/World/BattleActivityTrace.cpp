/*
 * Turns repeated looks at the world into a verdict for each unit. Each Observe passes every mecha
 * and every fighting NPC to Look, which first waits for the birth to end, then stores a baseline
 * of place, damage, skill and bullets, and on later looks compares the unit with it. The verdicts
 * in m_Units are sticky: later looks never take them back, and a unit that has left the world
 * keeps its entry, so the counts cover everything seen since Start. Start must come before the
 * first Observe of a battle, or units of the last one are counted too.
 */
#include "Client/World/BattleActivityTrace.h"

#include <algorithm>
#include <typeinfo>

#include "Client/World/WorldSystem.h"
#include "GameObjects/Characters/CharacterStates.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Skills/SkillInfo.h"

namespace {
BattleActivityTrace::Side SideOf(int camp)
{
    if (camp == static_cast<int>(CampIdEnum::Blue))
        return BattleActivityTrace::Side::Blue;
    if (camp == static_cast<int>(CampIdEnum::Red))
        return BattleActivityTrace::Side::Red;
    return BattleActivityTrace::Side::Other;
}

// The NPCs that fight: combat kinds driven by an AI logic (towers, walls and
// traders stand still by design).
bool Fights(const NpcInfo& npc) { return npc.IsCombatNpc() && npc.GetAiStateInfo().AiLogic() != 0; }
}

void BattleActivityTrace::Start()
{
    m_Units.clear();
    m_BattleStart = 0;
}

// Mechas are passed as already born, so their window can open at the first look; NPCs report their
// own birth state.
void BattleActivityTrace::Observe(WorldSystem& world, std::int64_t now, std::int64_t battleStart)
{
    m_BattleStart = battleStart;
    for (const auto* node = world.MechaManager().Mechas().FirstValue(); node; node = node->Next()) {
        if (MechaInfo* mecha = node->Value().get())
            Look(*mecha, false, mecha->StateFlags().IsHaveStateFlag(CST_Invincible), now);
    }
    for (const auto* node = world.NpcManager().Npcs().FirstValue(); node; node = node->Next()) {
        NpcInfo* npc = node->Value().get();
        if (npc != nullptr && Fights(*npc))
            Look(*npc, npc->IsBorning(), npc->StateFlags().IsHaveStateFlag(CST_Invincible), now);
    }
}

void BattleActivityTrace::Look(CharacterInfo& character, bool borning, bool invincible, std::int64_t now)
{
    Unit& unit = m_Units[character.GetId()];
    // The camp is read afresh at every look, so a unit is counted on the side it was last seen on.
    unit.Where = SideOf(character.GetCampId());
    const ScriptRuntime::Vector3 pos = character.GetMovementStateInfo().GetPosition3D();
    if (!unit.Born) {
        if (!unit.Seen) {
            unit.Seen = true;
            unit.SeenAt = now;
        }
        // The limit is 10000 + 5000 ms: an NPC first seen at 1000 and still being born at 16001 is
        // marked late, at 16000 it is not yet.
        if (borning) {
            // A birth that never ends keeps the unit out of the fight.
            if (now - unit.SeenAt > c_LongestBirthMs + c_ActWithinMs)
                unit.Late = true;
            return;
        }
        unit.Born = true;
        unit.BornAt = now;
        unit.BornPos = pos;
        // Damage dealt up to now becomes the baseline, so only an increase after the birth counts
        // as an act.
        unit.LastDamage = character.GetCombatStatisticInfo().TotalDamageFromMyself();
        NotePrimarySkill(unit, character);
        NoteEquipSkills(unit, character);
        // What it was doing when it was born is no act of its own.
        unit.SkillsStarted = 0;
        return;
    }
    // One look without the flag rules the unit out for good, so invincibility gained later in the
    // fight is not counted. This window runs from the birth alone, not from the battle's start.
    if (!invincible)
        unit.EverVulnerable = true;
    else if (!unit.EverVulnerable && now - unit.BornAt > c_ActWithinMs)
        unit.Invincible = true;
    // Both note what they saw, whichever found a skill.
    const bool primary = NotePrimarySkill(unit, character);
    const bool equip = NoteEquipSkills(unit, character);
    const bool skill = primary || equip;
    const std::int32_t damage = character.GetCombatStatisticInfo().TotalDamageFromMyself();
    // Measured from the birth place, not from the last look, so slow steps add up: at 0.2 a look
    // the third one (0.6) passes the 0.5 limit.
    const bool moved = (pos - unit.BornPos).Length() > c_MoveDistance;
    if (skill || moved || damage > unit.LastDamage)
        unit.Acted = true;
    unit.LastDamage = damage;
    // Acted is updated first, so an act found in the very look that closes the window still
    // counts. Born at 2000 with the battle starting at 10000, a living idle unit becomes late
    // after 15000.
    if (!unit.Acted && !character.Vitals().IsDead() && now - std::max(unit.BornAt, m_BattleStart) > c_ActWithinMs)
        unit.Late = true;
}

bool BattleActivityTrace::NotePrimarySkill(Unit& unit, CharacterInfo& character)
{
    const SkillInfo* skill = character.GetSkillStateInfo().GetCurSkillInfo();
    if (skill == nullptr || !skill->IsSkillActivated)
        return false;
    // The start time is compared as well as the id, so a second cast of the same skill counts as a
    // new start while one long cast counts once.
    if (skill->SkillId == unit.LastSkillId && skill->StartTime == unit.LastSkillStart)
        return false;
    unit.LastSkillId = skill->SkillId;
    unit.LastSkillStart = skill->StartTime;
    ++unit.SkillsStarted;
    return true;
}

bool BattleActivityTrace::NoteEquipSkills(Unit& unit, CharacterInfo& character)
{
    // MechaInfo is final: the type's own id says it, without a cast's walk
    // of the class tree for every NPC looked at.
    if (typeid(character) != typeid(MechaInfo))
        return false;
    const auto* mecha = static_cast<const MechaInfo*>(&character);
    bool started = false;
    for (int i = 0; i < mecha->EquipCount(); ++i) {
        const EquipmentInfo* equip = mecha->GetEquipByIndex(i);
        if (equip == nullptr)
            continue;
        // A weapon's skill is a shot: it spends a bullet.
        const std::int32_t bullets = equip->GetCurBullet();
        // The first sight of a weapon only stores its bullets. Seen with 30, then 28, it adds one
        // start, not two; a reload back to 30 adds none and becomes the new baseline.
        auto [at, added] = unit.LastEquipSkill.try_emplace(equip->GetId(), bullets);
        if (!added && bullets < at->second) {
            ++unit.SkillsStarted;
            started = true;
        }
        at->second = bullets;
    }
    return started;
}

BattleActivityTrace::SideCounts BattleActivityTrace::Counts(Side side) const
{
    SideCounts counts;
    for (const auto& [id, unit] : m_Units) {
        if (unit.Where != side)
            continue;
        ++counts.Units;
        if (unit.Late)
            ++counts.NeverActed;
        if (unit.Invincible)
            ++counts.InvincibleAfterBirth;
    }
    return counts;
}

std::vector<std::int32_t> BattleActivityTrace::NeverActedIds() const
{
    std::vector<std::int32_t> ids;
    for (const auto& [id, unit] : m_Units)
        if (unit.Late)
            ids.push_back(id);
    // The unordered map gives no order of its own, so the ids are sorted here.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::int32_t BattleActivityTrace::SkillsStarted(std::int32_t first, std::int32_t last) const
{
    std::int32_t count = 0;
    for (const auto& [id, unit] : m_Units)
        if (id >= first && id < last)
            count += unit.SkillsStarted;
    return count;
}
