#pragma once
// Keeps NPCs in a polygon: an NPC found outside it (near it) is killed and
// reported with "npcleavearea".

#include "SceneLogic/AbstractSceneLogic.h"

class SceneLogic_NpcInArea final : public AbstractSceneLogic {
public:
    static constexpr int c_LogicId = 10005;

    void Execute(SceneLogicInfo& info, std::int64_t deltaTime) override;
};
