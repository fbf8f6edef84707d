#pragma once
// After a delay, reports once the NPCs, the users or all objects that stand
// in a polygon.

#include "SceneLogic/AbstractSceneLogic.h"

class SceneLogic_AreaDetect final : public AbstractSceneLogic {
public:
    static constexpr int c_LogicId = 10004;

    void Execute(SceneLogicInfo& info, std::int64_t deltaTime) override;
};
