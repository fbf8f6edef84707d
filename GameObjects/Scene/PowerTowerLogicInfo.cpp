/*
 * Advances the capture state of each tower and turns the held towers into power drain. CalStatus
 * moves one tower through none, being taken, held and being lost, counting progress in runs, not
 * in elapsed time. CalPower then counts the towers of each camp and lowers the other camp's power.
 * Both raise m_NeedBroad, which nothing here clears, and CalPower also raises it after a quiet
 * interval.
 */
#include "GameObjects/Scene/PowerTowerLogicInfo.h"

#include <algorithm>
#include <limits>

#include "Common/Foundation/LogSystem.h"

namespace {

using TowerStatus = PowerTowerLogicInfo::TowerStatus;
using TowerEvent = PowerTowerLogicInfo::TowerEvent;

// Makes the tower neutral. The next camp to outnumber starts again from progress 0.
void Lose(PowerTowerLogicInfo::TowerInfo& tower)
{
    tower.m_RemainTime = 0.0f;
    tower.campId = CampIdEnum::Unkown;
    tower.m_Status = TowerStatus::None;
}

// Progress goes toward the tower's camp while that camp outnumbers, back otherwise.
void Step(PowerTowerLogicInfo::TowerInfo& tower, CampIdEnum winCamp)
{
    tower.m_RemainTime += tower.campId == winCamp ? 1.0f : -1.0f;
}

// Clamps to the range of int, so a huge drain stops at the limit and does not wrap around.
int SaturatedInt(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

PowerTowerLogicInfo::TowerEvent PowerTowerLogicInfo::CalStatus(int index, CampIdEnum winCamp,
                                                               [[maybe_unused]] std::int64_t delta)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_Tower.size()) {
        LogSystem::Error("PowerTowerLogicInfo.CalStatus: tower {0} out of range, {1} towers", index,
                         static_cast<int>(m_Tower.size()));
        return TowerEvent::None;
    }
    TowerInfo& tower = m_Tower[static_cast<std::size_t>(index)];
    const float hold = static_cast<float>(m_HoldSec);
    TowerEvent result = TowerEvent::None;

    switch (winCamp) {
    case CampIdEnum::Both:
        // A tie freezes the tower: progress neither grows nor falls, and no broadcast is
        // requested.
        return TowerEvent::None;
    case CampIdEnum::Unkown:
        // With nobody near, a tower being lost recovers toward its holder and a tower being taken
        // slips back toward neutral. Held and neutral towers stay as they are.
        if (tower.m_Status == TowerStatus::CampToNone) {
            tower.m_RemainTime += 1.0f;
            if (tower.m_RemainTime > hold)
                tower.m_Status = TowerStatus::Camp;
        } else if (tower.m_Status == TowerStatus::ToCamp) {
            tower.m_RemainTime -= 1.0f;
            if (tower.m_RemainTime <= 0.0f)
                Lose(tower);
        } else {
            return TowerEvent::None;
        }
        break;
    case CampIdEnum::Blue:
    case CampIdEnum::Red:
        switch (tower.m_Status) {
        // The first run only names the camp and leaves progress at 0. With a hold of 4, the next
        // five runs count 1 to 5, and the tower is taken on the sixth because progress must exceed
        // the hold.
        case TowerStatus::None:
            tower.campId = winCamp;
            tower.m_Status = TowerStatus::ToCamp;
            tower.m_RemainTime = 0.0f;
            break;
        case TowerStatus::ToCamp:
            Step(tower, winCamp);
            if (tower.m_RemainTime <= 0.0f)
                Lose(tower);
            if (tower.m_RemainTime > hold) {
                tower.m_Status = TowerStatus::Camp;
                result = TowerEvent::HoldTower;
            }
            break;
        case TowerStatus::Camp:
            if (winCamp == tower.campId)
                return TowerEvent::None;
            // Losing starts at the full hold and counts down. With 4, four more runs of the
            // attacker make the tower neutral, while a single run of the holder gives 5 and
            // restores it, without a HoldTower event.
            tower.m_Status = TowerStatus::CampToNone;
            tower.m_RemainTime = hold;
            break;
        case TowerStatus::CampToNone:
            Step(tower, winCamp);
            if (tower.m_RemainTime <= 0.0f)
                Lose(tower);
            if (tower.m_RemainTime > hold)
                tower.m_Status = TowerStatus::Camp;
            break;
        }
        break;
    default:
        LogSystem::Error("PowerTowerLogicInfo.CalStatus: {0} is not a winning camp of tower {1}",
                         static_cast<int>(winCamp), index);
        return TowerEvent::None;
    }
    // Reached only when the run changed the tower; the cases that change nothing have returned
    // before.
    m_NeedBroad = true;
    return result;
}

int PowerTowerLogicInfo::DrainOf(int heldTowers, const char* camp) const
{
    if (heldTowers <= 0)
        return 0;
    // Widened to 64 bits before multiplying, since the product of two ints may not fit an int.
    std::int64_t drain = static_cast<std::int64_t>(heldTowers) * m_CostPerSec;
    int ratio = 0;
    if (static_cast<std::size_t>(heldTowers) <= m_AppendRatio.size()) {
        ratio = m_AppendRatio[static_cast<std::size_t>(heldTowers - 1)];
    } else {
        // Without a ratio for this count the drain still applies, only without a bonus.
        LogSystem::Error("PowerTowerLogicInfo.CalPower: {0} holds {1} towers but only {2} append ratios are given",
                         camp, heldTowers, static_cast<int>(m_AppendRatio.size()));
    }
    // Two towers at cost 5 with a ratio of 20 give 10 * 120 / 100 = 12. The division drops
    // fractions.
    drain = drain * (static_cast<std::int64_t>(ratio) + 100) / 100;
    return SaturatedInt(drain);
}

void PowerTowerLogicInfo::CalPower(std::int64_t delta)
{
    int blueTowers = 0;
    int redTowers = 0;
    for (const TowerInfo& tower : m_Tower) {
        // A tower being taken already carries the camp's id but does not drain yet. One being lost
        // still counts for its holder until it turns neutral.
        if (tower.m_Status == TowerStatus::ToCamp)
            continue;
        if (tower.campId == CampIdEnum::Blue)
            ++blueTowers;
        else if (tower.campId == CampIdEnum::Red)
            ++redTowers;
    }
    const int blueDrain = DrainOf(blueTowers, "blue");
    const int redDrain = DrainOf(redTowers, "red");
    // A camp's towers drain the other camp's power.
    m_BluePower = SaturatedInt(static_cast<std::int64_t>(m_BluePower) - redDrain);
    m_RedPower = SaturatedInt(static_cast<std::int64_t>(m_RedPower) - blueDrain);

    m_BroadTime += delta;
    if (m_BroadTime > m_IntervalBroad)
        m_NeedBroad = true;
    // Any pending broadcast restarts the timer, including one requested by CalStatus, so the
    // forced one comes only after a quiet stretch longer than the interval.
    if (m_NeedBroad)
        m_BroadTime = 0;
}
