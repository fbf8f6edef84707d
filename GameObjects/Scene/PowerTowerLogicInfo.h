#pragma once
// The state of the power-tower mode of a PvP scene: towers that the blue and
// the red camp capture, and a power pool per camp that the other camp's held
// towers drain.  The scene logic advances each tower once per run and then
// drains the powers; the room tells the clients whenever m_NeedBroad is set.

#include <cstdint>
#include <vector>

#include "Common/Foundation/CampIdEnum.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"

class PowerTowerLogicInfo {
public:
    enum class TowerStatus : std::int32_t {
        None = 0,
        ToCamp = 1,      // being taken
        Camp = 2,        // held
        CampToNone = 3,  // being lost
    };
    enum class TowerEvent : std::int32_t {
        None = 0,
        HoldTower = 1,
    };

    class TowerInfo {
    public:
        CampIdEnum campId = CampIdEnum::Unkown;  // the camp holding or taking it; 0 for none
        TowerStatus m_Status = TowerStatus::None;
        float m_RemainTime = 0.0f;  // capture progress, in logic runs
    };

    // Advances tower index by one logic run for the camp that outnumbers the
    // other near it (0 nobody, Blue, Red, or Both for a tie); HoldTower when
    // this run took the tower.  The delta is not used.
    TowerEvent CalStatus(int index, CampIdEnum winCamp, std::int64_t delta);
    // Drains each camp's power by the towers the other camp holds and keeps
    // the forced-broadcast timer; delta in ms.
    void CalPower(std::int64_t delta);

    std::vector<ScriptRuntime::Vector3> m_Area;  // centre of each tower's capture area
    std::vector<TowerInfo> m_Tower;
    // Bonus percent on a camp's drain when it holds n towers: entry n - 1.
    std::vector<int> m_AppendRatio;
    int m_BluePower = 0;
    int m_RedPower = 0;
    bool m_IsFinish = false;
    int m_CostPerSec = 0;  // drain of one held tower per CalPower
    float m_AreaRadius = 0.0f;
    int m_HoldSec = 4;  // capture threshold in logic runs
    bool m_NeedBroad = false;
    int m_IntervalBroad = 1000;
    int m_MaxPower = 0;
    std::int64_t m_BroadTime = 0;

private:
    int DrainOf(int heldTowers, const char* camp) const;
};
