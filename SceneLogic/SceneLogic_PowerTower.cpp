/*
 * Decides for each tower which camp dominates its circle and hands that to the record, which keeps
 * the state of the towers and the power of the camps. Fill reads the row once, using the polygon's
 * vertices as tower centres. Each later pass then searches the mechas around every centre,
 * advances the tower, credits a mecha when a tower is taken, and at the end settles the power for
 * the time gathered.
 */
#include "SceneLogic/SceneLogic_PowerTower.h"

#include <algorithm>

#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Managers/MechaManager.h"
#include "GameObjects/Scene/PowerTowerLogicInfo.h"
#include "GameObjects/Scene/SceneLogicInfo.h"
#include "SceneLogic/SceneLogicParams.h"

void SceneLogic_PowerTower::Fill(PowerTowerLogicInfo& record, const SceneLogicConfig& row)
{
    using SceneLogicParams::Param;
    record.m_MaxPower = SceneLogicParams::ParseInt(Param(row, 0));
    record.m_BluePower = record.m_RedPower = record.m_MaxPower;
    record.m_Area = SceneLogicParams::ParsePolygon(Param(row, 1));
    // m_MaxPower must be read first, since the starting powers and this cost come from it. With a
    // maximum of 10000 and a parameter of 100, the result is 100 * 10000 / 20000 = 50.
    record.m_CostPerSec = SceneLogicParams::ParseInt(Param(row, 2)) * record.m_MaxPower / 20000;
    const std::vector<int> ratios = SceneLogicParams::ParseIntList(Param(row, 3));
    // Never more ratios than towers: five ratios for three centres keep the first three, while a
    // shorter list stays short.
    record.m_AppendRatio.assign(
        ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(std::min(ratios.size(), record.m_Area.size())));
    record.m_HoldSec = SceneLogicParams::ParseInt(Param(row, 4)) * 2;
    record.m_AreaRadius = static_cast<float>(SceneLogicParams::ParseInt(Param(row, 5)));
    record.m_Tower.assign(record.m_Area.size(), PowerTowerLogicInfo::TowerInfo{});
}

std::vector<MechaInfo*> SceneLogic_PowerTower::FindMechas(SceneLogicInfo& info, const ScriptRuntime::Vector3& center,
                                                          float radius)
{
    std::vector<MechaInfo*> found;
    FindMechas(found, info, center, radius);
    return found;
}

void SceneLogic_PowerTower::FindMechas(std::vector<MechaInfo*>& found, SceneLogicInfo& info,
                                       const ScriptRuntime::Vector3& center, float radius)
{
    found.clear();
    MechaManager* users = info.UserManager();
    if (users == nullptr)
        return;
    users->Mechas().VisitValues([&](std::unique_ptr<MechaInfo>& mecha) {
        if (!mecha || !mecha->CustomData().has_value() || mecha->Vitals().IsDead())
            return;
        const ScriptRuntime::Vector3 pos = mecha->GetMovementStateInfo().GetPosition3D();
        const float dx = pos.X - center.X;
        const float dz = pos.Z - center.Z;
        // Squared distance on the ground plane, with height ignored: for a radius of 5, a mecha 3
        // by 4 away gives 25 < 25 and is left out.
        if (dx * dx + dz * dz < radius * radius)
            found.push_back(mecha.get());
    });
}

// Gives the first match in search order, or null when the camp has nobody in the list.
MechaInfo* SceneLogic_PowerTower::FindHoldTowerMecha(CampIdEnum camp, const std::vector<MechaInfo*>& mechas)
{
    for (MechaInfo* mecha : mechas) {
        if (mecha->GetCampId() == static_cast<int>(camp))
            return mecha;
    }
    return nullptr;
}

void SceneLogic_PowerTower::Execute(SceneLogicInfo& info, std::int64_t deltaTime)
{
    // The first run passes at once, so the record exists from the start and not only after 500 ms.
    // AcquireRecord clears the flag as it creates the record.
    if (!Accumulate(info, deltaTime) || (info.Time() <= 500 && !info.IsFirstRun()))
        return;
    PowerTowerLogicInfo* record = AcquireRecord<PowerTowerLogicInfo>(info, "SceneLogic_PowerTower", true, &Fill);
    if (record == nullptr)
        return;
    for (std::size_t i = 0; i < record->m_Area.size() && i < record->m_Tower.size(); ++i) {
        // The member vector keeps its capacity between searches; FindMechas empties it first.
        std::vector<MechaInfo*>& inRange = m_InRange;
        FindMechas(inRange, info, record->m_Area[i], record->m_AreaRadius);
        int blue = 0;
        int others = 0;
        for (MechaInfo* mecha : inRange)
            (mecha->GetCampId() == static_cast<int>(CampIdEnum::Blue) ? blue : others)++;
        // Whoever is not Blue has been counted with the others. Two blue against one give Blue,
        // one against one gives Both, and an empty circle stays Unkown, which still goes to
        // CalStatus.
        CampIdEnum dominating = CampIdEnum::Unkown;
        if (blue > others) {
            dominating = CampIdEnum::Blue;
        } else if (others > blue) {
            dominating = CampIdEnum::Red;
        } else if (blue != 0) {
            dominating = CampIdEnum::Both;
        }
        if (record->CalStatus(static_cast<int>(i), dominating, deltaTime) ==
            PowerTowerLogicInfo::TowerEvent::HoldTower) {
            // One mecha of the dominating camp gets the credit, not the whole group.
            if (MechaInfo* holder = FindHoldTowerMecha(dominating, inRange))
                holder->GetCombatStatisticInfo().AddKillTowerCount(1);
        }
    }
    // Runs after the towers have been advanced and takes the whole time gathered since the last
    // pass, so the reset has to follow it.
    record->CalPower(info.Time());
    info.SetTime(0);
}
