#pragma once
// Every 2 s, makes the centre of a circle the revive point of the users
// that stand in it.  Sends no message.

#include "SceneLogic/AbstractSceneLogic.h"

class SceneLogic_RevivePoint final : public AbstractSceneLogic {
public:
    static constexpr int c_LogicId = 10002;

    void Execute(SceneLogicInfo& info, std::int64_t deltaTime) override;
};
