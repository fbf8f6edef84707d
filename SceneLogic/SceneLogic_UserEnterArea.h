#pragma once
// Reports once when any user, or every user, stands in a polygon; a user
// whose partner NPC is out of the polygon does not count as inside.

#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "SceneLogic/AbstractSceneLogic.h"

class MechaInfo;

class SceneLogic_UserEnterArea final : public AbstractSceneLogic {
public:
    static constexpr int c_LogicId = 10001;

    void Execute(SceneLogicInfo& info, std::int64_t deltaTime) override;

    // True when the mecha has no partner NPC, or its partner stands strictly
    // inside the polygon (an edge does not count).
    static bool HasNoPartnerOrPartnerInArea(const MechaInfo& mecha, const std::vector<ScriptRuntime::Vector3>& area);
};
