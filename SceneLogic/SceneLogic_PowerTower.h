#pragma once
// The capture points of a battle: every half second each tower is advanced
// for the camp that outnumbers the other within its radius, and each camp's
// power drains for the towers the other holds.  The simulated battle room
// reads the record to broadcast the state and decide the end.

#include <vector>

#include "Common/Foundation/CampIdEnum.h"
#include "SceneLogic/AbstractSceneLogic.h"

class MechaInfo;
class PowerTowerLogicInfo;

namespace ScriptRuntime {
struct Vector3;
}

class SceneLogic_PowerTower final : public AbstractSceneLogic {
public:
    static constexpr int c_LogicId = 20001;

    void Execute(SceneLogicInfo& info, std::int64_t deltaTime) override;

    // The living mechas of the info's user manager that a room made (they
    // carry their user's guid) strictly within the radius of the centre.
    static std::vector<MechaInfo*> FindMechas(SceneLogicInfo& info, const ScriptRuntime::Vector3& center, float radius);
    // The same, into found (emptied first).
    static void FindMechas(std::vector<MechaInfo*>& found, SceneLogicInfo& info, const ScriptRuntime::Vector3& center,
                           float radius);
    static MechaInfo* FindHoldTowerMecha(CampIdEnum camp, const std::vector<MechaInfo*>& mechas);

private:
    static void Fill(PowerTowerLogicInfo& record, const SceneLogicConfig& row);

    // The mechas by a tower, kept from one tower and one step to the next.
    std::vector<MechaInfo*> m_InRange;
};
