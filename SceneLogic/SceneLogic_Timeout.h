#pragma once
// Reports once, about every second, when the time gathered since the scene
// started (or since a story restarted it) reaches its time-out.

#include "SceneLogic/AbstractSceneLogic.h"

class SceneLogic_Timeout final : public AbstractSceneLogic {
public:
    static constexpr int c_LogicId = 10003;

    void Execute(SceneLogicInfo& info, std::int64_t deltaTime) override;
};
